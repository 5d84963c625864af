#pragma once

#include <string>

#include "store/store.h"

namespace pw::bench {

// A data set at the file's limit: the defaults, 50 accounts and 65,535 transactions spread over
// ten years in no particular order, household entries and securities records mixed.
void fill_large_store(Store& store);

// One household account holding all 65,535 entries of the journal, incomes and expenses under 22
// categories, spread over ten years with one in ten this month; it is the current account.
void fill_one_account_store(Store& store);

// The securities book at the file's limit: 20 A-share accounts, 5,000 priced codes they may trade
// and 65,535 purchases and sales of those codes spread over them.
void fill_securities_store(Store& store);

// One A-share account holding all 65,535 records of the journal, every kind of securities record
// but the opening funds, spread over ten years with one in ten this month; it is the current
// account.
void fill_one_securities_account_store(Store& store);

// Fills `store` from the data-file bytes of `built`, as a start reads its file: the records lie in
// memory in the journal's order, where a store built record by record in random order of their
// years has them apart. The current account is the first.
void read_as_at_start(const Store& built, Store& store);

// A closing-price file of 65,535 lines with GBK names, as the price server sends it.
std::string large_price_file();

}  // namespace pw::bench
