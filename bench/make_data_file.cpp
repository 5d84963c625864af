// Writes a data file at the format's limit for timing whole commands: the mixed data set of the
// benchmarks (50 accounts, 65,535 transactions), or with --securities the securities book (20
// A-share accounts, 5,000 priced codes, 65,535 purchases and sales).
#include <cstring>
#include <iostream>

#include "large_data.h"
#include "store/data_file.h"

int main(int argc, char** argv) {
    const bool securities = argc == 3 && std::strcmp(argv[2], "--securities") == 0;
    if (argc != 2 && !securities) {
        std::cerr << "usage: pursewell_make_data_file FILE [--securities]\n";
        return 2;
    }
    pw::Store store;
    if (securities) {
        pw::bench::fill_securities_store(store);
    } else {
        pw::bench::fill_large_store(store);
    }
    const pw::SaveResult saved = pw::save_data_file(store, argv[1]);
    if (!saved.saved) std::cerr << argv[1] << ": " << saved.error << "\n";
    return saved.saved ? 0 : 1;
}
