/*
 * Parses the command line, checks that the options fit the command, and carries out that one
 * command. parseArgs splits options from operands, and dataRun keeps the result and the three
 * streams and sends the command to its own method. Commands that add a team or import csv data
 * first claim the data directory through claimedSeason, then hand an importRun to the import
 * functions; export, import-season and verify pass the directory on instead. Each path ends in one
 * of the dataTool status values, which becomes the exit status, after the reason for a failure has
 * been written.
 */
#include "datatool/dataTool.h"

#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "base/dirLock.h"
#include "base/fileOps.h"
#include "base/safeRewrite.h"
#include "core/games/scheduleItem.h"
#include "core/season.h"
#include "datatool/csvTable.h"
#include "datatool/imports.h"
#include "datatool/seasonDocument.h"
#include "datatool/verify.h"

namespace {

// The command line once split. An empty optional means that the option was not given; the first
// operand is the command and the others are its arguments.
struct dataArgs {
    bool help = false;
    bool version = false;
    bool dryRun = false;
    bool replace = false;
    std::optional<std::string> dir;
    std::optional<std::string> out;
    std::vector<std::string> operands;
};

// Returns nothing, with the reason in `error`, at the first argument that does not fit. Options
// may stand before, between or after the operands, and when --dir or --out is repeated the last
// one counts.
std::optional<dataArgs> parseArgs(const std::vector<std::string>& args, std::string& error) {
    dataArgs a;
    bool ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is an operand, since it stands for standard input. After "--" everything is
        // one, so a team named "--x" can still be given.
        if (ended || arg == "-" || arg.rfind("--", 0) != 0) {
            // Gets here with a single dash and more text, such as "-h": there are no short
            // options, and taking it as an operand would hide a typing mistake.
            if (!ended && arg.size() > 1 && arg[0] == '-' && arg != "-") {
                error = "unknown option " + arg;
                return std::nullopt;
            }
            a.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            ended = true;
            continue;
        }
        // Without '=' find gives npos, and substr(0, npos) is then the whole argument, so `name`
        // is right for both "--dir=data" and "--dir".
        const auto eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        // Takes the value after '=' or else the next argument, whatever that looks like: "--dir
        // --help" names a directory "--help". The lambda holds `i` by reference, so ++i also keeps
        // the loop from reading the value a second time.
        const auto value = [&]() -> std::optional<std::string> {
            if (eq != std::string::npos) return arg.substr(eq + 1);
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (name == "--dir" || name == "--out") {
            const std::optional<std::string> v = value();
            if (!v) return std::nullopt;
            (name == "--dir" ? a.dir : a.out) = *v;
            continue;
        }
        // From here on the options are plain switches, so "--dry-run=no" is refused rather than
        // taken as "--dry-run".
        if (eq != std::string::npos) {
            error = name + " takes no value";
            return std::nullopt;
        }
        if (name == "--help") {
            a.help = true;
        } else if (name == "--version") {
            a.version = true;
        } else if (name == "--dry-run") {
            a.dryRun = true;
        } else if (name == "--replace") {
            a.replace = true;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return a;
}

// One run of the tool. The streams are held by reference and must outlive it; args_ is filled by
// run() before a command method or dir() reads it.
class dataRun {
public:
    dataRun(std::istream& in, std::ostream& out, std::ostream& err) : in_(in), out_(out), err_(err) {}

    // Help and version are answered before the command is looked at, so they work without one. The
    // checks on options come next, ahead of the commands, so an option that does not fit is
    // refused before the directory is touched.
    int run(const std::vector<std::string>& argList) {
        std::string error;
        const std::optional<dataArgs> parsed = parseArgs(argList, error);
        if (!parsed) return badArgument(error);
        args_ = *parsed;
        if (args_.help) {
            out_ << dataToolUsage();
            return dataToolDone;
        }
        if (args_.version) {
            out_ << "hooptally-data " << HOOPTALLY_VERSION << '\n';
            return dataToolDone;
        }
        if (args_.operands.empty()) return badArgument("no command given");
        const std::string command = args_.operands.front();
        const std::vector<std::string> ops(args_.operands.begin() + 1, args_.operands.end());
        // An option that would have no effect is an error, not ignored: someone who gives
        // --replace or --dry-run to another command would otherwise believe that it had worked.
        if (args_.replace && !(command == "import" && !ops.empty() && ops[0] == "roster"))
            return badArgument("--replace is for import roster only");
        if (args_.out && command != "export") return badArgument("--out is for export only");
        if (args_.dryRun && (command == "export" || command == "verify" || command == "import-season"))
            return badArgument("--dry-run is for new-team and import only");
        if (command == "new-team") {
            if (ops.size() != 1) return badArgument("new-team takes one team name");
            return newTeamCommand(ops[0]);
        }
        if (command == "import") return importCommand(ops);
        if (command == "export") return exportCommand(ops);
        if (command == "import-season") {
            if (ops.size() != 1) return badArgument("import-season takes one FILE");
            return importSeasonCommand(ops[0]);
        }
        if (command == "verify") {
            if (ops.size() > 1) return badArgument("verify takes one directory at most");
            if (ops.size() == 1 && args_.dir) return badArgument("verify takes its directory once");
            // The directory comes from the operand or from --dir; giving both was refused above,
            // as neither has precedence.
            return verifyCommand(ops.empty() ? dir() : std::filesystem::path(ops[0]));
        }
        return badArgument("unknown command " + command);
    }

private:
    // Returns the status as well as printing, so that a command can end with `return fail(...)`.
    int fail(const std::string& message) {
        err_ << "hooptally-data: " << message << '\n';
        return dataToolFailed;
    }
    int badArgument(const std::string& message) {
        err_ << "hooptally-data: " << message << "\nTry 'hooptally-data --help'.\n";
        return dataToolFailed;
    }

    // Relative paths, the default "." among them, are resolved against the current directory of
    // the process.
    std::filesystem::path dir() const { return args_.dir ? std::filesystem::path(*args_.dir) : "."; }

    // The data directory is one; false after saying why not.
    bool directoryExists(const std::filesystem::path& d) {
        // The overloads that take an error_code report through it instead of throwing, so a path
        // that cannot be examined ends in a message here.
        std::error_code ec;
        if (!std::filesystem::exists(d, ec)) {
            fail('"' + d.string() + "\" does not exist");
            return false;
        }
        if (!std::filesystem::is_directory(d, ec)) {
            fail('"' + d.string() + "\" is not a directory");
            return false;
        }
        return true;
    }

    // The bytes of FILE ("-": standard input); false after saying why not.
    bool inputBytes(const std::string& file, std::string& bytes) {
        if (file == "-") {
            bytes.assign(std::istreambuf_iterator<char>(in_), std::istreambuf_iterator<char>());
            if (in_.bad()) return fail("cannot read standard input") == dataToolDone;
            return true;
        }
        // fail() returns dataToolFailed, so the comparison is false: the line prints the reason
        // and returns false in one step.
        if (!fileOps().readFile(file, bytes, nullptr)) return fail("cannot read " + file) == dataToolDone;
        return true;
    }
    static std::string sourceName(const std::string& file) { return file == "-" ? "standard input" : file; }

    // The season of the data directory, claimed against other copies of
    // the programs; null after saying why not.
    std::unique_ptr<season> claimedSeason() {
        // A null return has two meanings, told apart by status_: it still holds dataToolFailed
        // when the directory is missing, and is set to dataToolRefused when the claim is not held.
        // Callers return status_ as it stands.
        if (!directoryExists(dir())) return nullptr;
        auto data = std::make_unique<season>(dir());
        // A directory that cannot be locked is refused as a busy one: the
        // tool could not keep a copy of the program out while it writes.
        if (data->claim() != claimResult::held) {
            std::error_code ec;
            // The message shows the full path, because "." would not tell the user which directory
            // is busy. When absolute() fails the path is shown as given.
            const std::filesystem::path shown = std::filesystem::absolute(dir(), ec);
            err_ << "hooptally-data: " << (ec ? dir() : shown.lexically_normal()).string() << ": "
                 << data->lock().refusal() << '\n';
            status_ = dataToolRefused;
            return nullptr;
        }
        return data;
    }

    int newTeamCommand(const std::string& name) {
        std::unique_ptr<season> data = claimedSeason();
        if (!data) return status_;
        // The source name is empty because a new team is read from no file.
        importRun run{*data, "", args_.dryRun, out_, err_};
        return newTeam(run, name);
    }

    // The operands are checked before the directory is claimed, and the team and game are found
    // before FILE is read, so a mistyped name is reported without waiting for standard input. The
    // csv text is parsed in full before an import function sees it.
    int importCommand(const std::vector<std::string>& ops) {
        if (ops.empty()) return badArgument("import takes roster, schedule or box");
        const std::string& kind = ops[0];
        // Counts the operands after "import", the kind included. FILE is the last of them: ops[2]
        // for "roster TEAM FILE", ops[3] for "box TEAM GAME FILE".
        const std::size_t want = kind == "box" ? 4 : 3;
        if (kind != "roster" && kind != "schedule" && kind != "box")
            return badArgument("import takes roster, schedule or box, not " + kind);
        if (ops.size() != want)
            return badArgument("import " + kind +
                               (kind == "box" ? " takes TEAM GAME FILE" : " takes TEAM FILE"));
        const std::string& file = ops[want - 1];
        std::unique_ptr<season> data = claimedSeason();
        if (!data) return status_;
        // A refusal means that the name is not known and is the user's mistake; other failures
        // concern the stored files and go to storageFailure.
        const opResult selected = data->selectTeam(ops[1]);
        if (selected.isRefused()) return fail("unknown team \"" + ops[1] + '"');
        if (!selected.ok()) return storageFailure(selected, err_);
        // What a run ended halfway left (here or in the program) is mended
        // first, as the program does when the team is selected.
        if (!args_.dryRun) {
            // Left out in a dry run, since mending writes to the directory and a dry run promises
            // to write nothing.
            const opResult mended = data->mendSelectedTeam();
            if (!mended.ok()) return storageFailure(mended, err_);
        }
        if (kind == "box") {
            const opResult game = data->selectGame(ops[2]);
            if (game.isRefused()) return fail("unknown game \"" + ops[2] + '"');
            if (!game.ok()) return storageFailure(game, err_);
        }
        std::string bytes;
        if (!inputBytes(file, bytes)) return dataToolFailed;
        importRun run{*data, sourceName(file), args_.dryRun, out_, err_};
        csvTable table;
        std::vector<csvProblem> problems;
        if (!readCsv(bytes, table, problems)) {
            for (const csvProblem& p : problems)
                err_ << run.source << (p.line > 0 ? ':' + std::to_string(p.line) : std::string()) << ": "
                     << p.text << '\n';
            if (args_.dryRun)
                out_ << "Dry run: nothing was written.\n";
            else
                err_ << "hooptally-data: nothing was changed.\n";
            // A file whose contents are refused gives a different status from one that could not
            // be opened, as the usage text promises.
            return dataToolRefused;
        }
        if (table.fromWindows1252) out_ << run.source << ": read as Windows-1252\n";
        if (kind == "roster") return importRoster(run, table, args_.replace);
        if (kind == "schedule") return importSchedule(run, table);
        return importBox(run, table);
    }

    // Without team names the list is empty, which stands for the whole season. The document is
    // built completely in memory first, so a failed export leaves the output unwritten.
    int exportCommand(const std::vector<std::string>& teams) {
        if (!args_.out) return badArgument("export needs --out FILE");
        if (!directoryExists(dir())) return dataToolFailed;
        std::string document;
        const int status = exportSeason(dir(), teams, document, err_);
        if (status != dataToolDone) return status;
        if (*args_.out == "-") {
            out_ << document;
            // Flushed before the stream is tested, so that a write error still waiting in the
            // buffer is reflected in the exit status.
            out_.flush();
            return out_ ? dataToolDone : fail("cannot write to standard output");
        }
        if (safeRewrite(*args_.out, document) != RewriteResult::done)
            return fail("cannot write " + *args_.out);
        return dataToolDone;
    }

    // The input is read before the directory is made, so an unreadable FILE leaves no new
    // directory behind.
    int importSeasonCommand(const std::string& file) {
        std::string bytes;
        if (!inputBytes(file, bytes)) return dataToolFailed;
        std::error_code ec;
        // Makes the last part of the path only; its parent must exist. A failure is not examined
        // here, because directoryExists then finds no directory and says so.
        if (!std::filesystem::exists(dir(), ec)) std::filesystem::create_directory(dir(), ec);
        if (!directoryExists(dir())) return dataToolFailed;
        return importSeason(dir(), bytes, sourceName(file), out_, err_);
    }

    // Prints one line per finding to the normal output, as findings are this command's result. Any
    // finding makes the status dataToolRefused, so a script can test it without reading the text.
    int verifyCommand(const std::filesystem::path& d) {
        if (!directoryExists(d)) return dataToolFailed;
        const std::vector<std::string> found = verifySeason(d);
        for (const std::string& line : found) out_ << line << '\n';
        if (found.empty()) out_ << "No problems found.\n";
        return found.empty() ? dataToolDone : dataToolRefused;
    }

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    dataArgs args_;
    // The status to return when claimedSeason gives null. It starts as a failure, which covers a
    // missing directory.
    int status_ = dataToolFailed;
};

}  // namespace

// The text is written by hand, apart from parseArgs and run(), so a change to a command, an option
// or an exit status there must be made here too.
const char* dataToolUsage() {
    return "Usage: hooptally-data [--dir DIR] COMMAND ARGS...\n"
           "Brings a season's data in from csv files, exports a whole season to one JSON\n"
           "document and imports it again, and checks a data directory's files.\n"
           "\n"
           "Commands:\n"
           "  new-team NAME              add a team\n"
           "  import roster TEAM FILE [--replace]\n"
           "                             add the players of FILE to the team's roster\n"
           "  import schedule TEAM FILE  add the games of FILE to the team's schedule\n"
           "  import box TEAM GAME FILE  store a game's score, the opponent's and the\n"
           "                             players' values\n"
           "  export [TEAM...] --out FILE\n"
           "                             the whole season (or these teams) as JSON\n"
           "  import-season FILE         write the season of a JSON document into a\n"
           "                             directory that holds no data\n"
           "  verify [DIR]               check every data file; exit status 1 when any\n"
           "                             problem is found\n"
           "\n"
           "  TEAM    the team's name as stored\n"
           "  GAME    the game's date and opponent with single blanks, for example\n"
           "          \"Jan 5 Lincoln HOME\"\n"
           "  FILE    a csv file (a header row, the columns in any order; UTF-8 or\n"
           "          Windows-1252) or a JSON document; - for standard input\n"
           "\n"
           "Options:\n"
           "  --dir DIR             the data directory (default: the current directory)\n"
           "  --dry-run             check every line and print what would be added,\n"
           "                        changed or refused; write nothing\n"
           "  --replace             import roster: take off the roster every player FILE\n"
           "                        does not name (never one with statistics)\n"
           "  --out FILE            export: the document to write (- for standard output)\n"
           "  --help                print this text\n"
           "  --version             print the version\n"
           "\n"
           "Exit status: 0 done; 1 a line was refused and nothing was changed, verify\n"
           "found a problem, or another copy of the program is using the directory;\n"
           "2 a bad argument, an unknown team or game, or a file that cannot be read or\n"
           "written. See hooptally-data(1).\n";
}

// Each call uses a new dataRun, so no arguments or status carry over from an earlier one.
int runDataTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    return dataRun(in, out, err).run(args);
}
