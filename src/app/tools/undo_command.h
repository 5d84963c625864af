#pragma once

#include <ostream>
#include <string>

namespace pw {

enum class HistoryCommand { undo, redo, history };

// `pursewell-data undo|redo|history ROOT`: takes back the newest change of the data folder ROOT
// or does again the one taken back last, as "撤销" and "重做" do; or lists the steps of its undo
// log, newest first. The folder's lock is taken; a data file that does not load is refused.
int history_command(const std::string& root, HistoryCommand command, std::ostream& out,
                    std::ostream& err);

}  // namespace pw
