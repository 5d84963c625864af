// Undo and redo as the user meets them on the largest household book: the log and the data file
// written, the book read anew, balances recomputed and the records list filled again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <iostream>

#include "large_data.h"
#include "platform/list_view.h"
#include "platform/ui_seam.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "common/date.h"
#include "startup/data_file_saver.h"
#include "store/atomic_file.h"
#include "store/data_file.h"

namespace pw::bench {
namespace {

// The one-account book on disk as a start finds it, its records list open, one entry's amount
// changed and saved: one step to take back and forth.
class UndoOnTheLargestBook {
  public:
    UndoOnTheLargestBook() {
        Store built;
        fill_one_account_store(built);
        std::filesystem::create_directories(paths.data_file.parent_path());
        write_file_atomically(paths.data_file, encode_data_file(built, local_now()));
        read_as_at_start(built, store);
        report.load.outcome = LoadOutcome::loaded;
        saver.emplace(paths, report, store);
        shell.attach_saver(*saver);
        Account* const account = store.current_account;
        shell.dispatch(command::kOpenHousehold);
        shell.open_account_records(account);
        std::next(store.journal.begin(), store.journal.size() / 2)->amount -= 1;
        if (!shell.save_changes()) abort_with("the change was not saved");
        ui_seam::set_failure_handler([](const std::string& what) { abort_with(what); });
        ui_seam::start_scripting();
    }
    ~UndoOnTheLargestBook() { ui_seam::stop_scripting(); }

    void undo() {
        ui_seam::script_message(u"已撤销：" + saver->history().log().undo_name());
        shell.dispatch(command::kUndo);
    }
    void redo() {
        ui_seam::script_message(u"已重做：" + saver->history().log().redo_name());
        shell.dispatch(command::kRedo);
    }
    int listed_rows() {
        const auto* list =
            shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8806"));
        return list ? list->list_model()->rowCount() : 0;
    }
    // The screens that went are deleted once the events flow.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  private:
    [[noreturn]] static void abort_with(const std::string& what) {
        std::cerr << "undo bench: " << what << "\n";
        std::abort();
    }

    QTemporaryDir root;
    DevicePaths paths = device_paths(root.path().toStdString());
    StartupReport report;
    std::optional<DataFileSaver> saver;

  public:
    Store store;
    Shell shell{store, ProductTexts{}};
};

// One iteration is an undo or a redo, in turn; each ends with the list filled again.
void BM_UndoOnTheRecordsList(benchmark::State& state) {
    UndoOnTheLargestBook book;
    bool back = true;
    for (auto _ : state) {
        back ? book.undo() : book.redo();
        back = !back;
        state.PauseTiming();
        book.settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = book.listed_rows();
}
BENCHMARK(BM_UndoOnTheRecordsList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
