#pragma once

namespace pw {

// Which way a transfer moves money or units, seen from the account it is booked in: the same for
// a household transfer and for funds or securities moved in and out of a securities account.
enum class TransferDirection { in, out };

}  // namespace pw
