// The "Report File Name" dialog: asks for the name of the text file a report
// is copied into, and checks the name before any data is gathered.
#pragma once

#include <string>

class TDeskTop;

// Help context of the dialog.
inline constexpr unsigned short hcReportFileName = 53;

// Runs the dialog on `owner` until the name is settled and returns:
//   cmOK     an empty name (no file is written) or a new name that can be
//            created (the check creates the file and removes it again, so
//            nothing is left behind when the report is abandoned later);
//   cmYes    the user agreed to replace the existing file of that name;
//   cmCancel the report is to be abandoned (`name` is then empty).
// An existing name asks whether to replace it (No: the dialog again with the
// name); a name that cannot be created is reported and the dialog runs
// again with it. The name is relative to the current directory.
unsigned short getFileName(TDeskTop* owner, std::string& name);
