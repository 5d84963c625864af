#pragma once

namespace pw {

class Shell;
class TourCamera;

// The four calculators of the household book's "工具" popup in the screenshot tour, each with a
// computed figure, and the repayment schedule of the loan. False when a picture was not written.
bool take_calculator_screens(TourCamera& tour, Shell& shell);

}  // namespace pw
