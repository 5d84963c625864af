#include "app/tools/undo_command.h"

#include "app/tools/exit_codes.h"
#include "app/tools/started_data_folder.h"
#include "common/text_encoding.h"
#include "startup/data_file_saver.h"

namespace pw {
namespace {

// Newest first: "撤销 新建 帐户 工资卡" for a step that is done, "重做 …" for one taken back.
void list_steps(const ChangeLog& log, std::ostream& out) {
    for (size_t index = log.steps().size(); index-- > 0;) {
        out << (index < log.done() ? "撤销 " : "重做 ") << to_utf8(log.steps()[index].name) << "\n";
    }
}

}  // namespace

int history_command(const std::string& root, HistoryCommand command, std::ostream& out,
                    std::ostream& err) {
    // The start-up price file is not told of: an undo gives back the data file of before a
    // change, whatever the price file holds.
    StartedDataFolder folder(root, err, StartupPriceMessages::left_out, UnloadedDataFile::refuse);
    if (!folder.started()) return kFileProblem;
    DataFileSaver saver = folder.saver();
    if (saver.history().set_aside())
        err << "pursewell-data: the undo log was another file's; it is kept as "
            << saver.history().path().string() << ".old\n";
    if (command == HistoryCommand::history) {
        list_steps(saver.history().log(), out);
        return kDone;
    }
    const bool undo = command == HistoryCommand::undo;
    const std::optional<std::u16string> name =
        undo ? saver.undo(folder.store()) : saver.redo(folder.store());
    if (!name) {
        const bool had_step =
            undo ? saver.history().log().can_undo() : saver.history().log().can_redo();
        err << "pursewell-data: "
            << (had_step ? "the data file or the undo log could not be written"
                : undo   ? "nothing to undo"
                         : "nothing to redo")
            << "; nothing was changed\n";
        return kFileProblem;
    }
    out << (undo ? "已撤销：" : "已重做：") << to_utf8(*name) << "\n";
    return kDone;
}

}  // namespace pw
