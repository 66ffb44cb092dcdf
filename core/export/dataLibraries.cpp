/*
 * Loads the workbook and database libraries at run time and hands out tables of pointers to their
 * functions. The first call for a library opens it, looks up its functions by name in one chain
 * and keeps the outcome in function-local statics; later calls only read it. A failure is kept
 * too, so a library that would not load is not tried again, and each later call gives the same
 * reason.
 */
#include "core/export/dataLibraries.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The sonames of the Debian packages libxlsxwriter4 and libsqlite3-0.
constexpr const char* xlsxSoname = "libxlsxwriter.so.4";
constexpr const char* sqliteSoname = "libsqlite3.so.0";

// An open library whose functions fill a table, one entry at a time.
class opened {
public:
    // RTLD_LOCAL keeps the library's symbols out of the lookups of libraries loaded later;
    // functions are reached through the table alone.
    explicit opened(const char* soname) : soname_(soname), library_(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {
        if (!library_) {
            // dlerror() clears the message it returns, so it is called once and its result kept.
            const char* why = dlerror();
            error_ = std::string("cannot load ") + soname + ": " + (why ? why : "not found");
        }
    }

    // `slot` becomes the function `name` of the library; the first one
    // missing is named in error().
    template <class Function>
    opened& get(const char* name, Function& slot) {
        // Also guards against a null handle: glibc takes that as RTLD_DEFAULT and would search the
        // libraries already loaded. With workbook_close missing, the error ends "it has no
        // workbook_close" and the rest of the chain does nothing.
        if (!error_.empty()) return *this;
        void* found = dlsym(library_, name);
        if (!found)
            error_ = std::string("cannot load ") + soname_ + ": it has no " + name;
        else
            slot = reinterpret_cast<Function>(found);
        return *this;
    }

    const std::string& error() const { return error_; }

private:
    const char* soname_;
    // Never passed to dlclose: the pointers in the table outlive this object and need the library
    // to stay mapped.
    void* library_;
    std::string error_;
};

template <class Table>
const Table* kept(const std::optional<Table>& table, const std::string& failure, std::string& error) {
    // Points into the caller's static table, so the result must not be freed; `error` is left as
    // it was on success.
    if (table) return &*table;
    error = failure;
    return nullptr;
}

}  // namespace

const xlsxLibrary* xlsxFunctions(std::string& error) {
    // Declared before the table, whose initializer writes to it.
    static std::string failure;
    static const std::optional<xlsxLibrary> table = []() -> std::optional<xlsxLibrary> {
        xlsxLibrary t{};
        opened lib(xlsxSoname);
        lib.get("workbook_new", t.workbook_new)
            .get("workbook_add_format", t.workbook_add_format)
            .get("workbook_add_worksheet", t.workbook_add_worksheet)
            .get("workbook_close", t.workbook_close)
            .get("format_set_bold", t.format_set_bold)
            .get("format_set_num_format", t.format_set_num_format)
            .get("worksheet_write_number", t.worksheet_write_number)
            .get("worksheet_write_string", t.worksheet_write_string)
            .get("worksheet_write_datetime", t.worksheet_write_datetime)
            .get("worksheet_freeze_panes", t.worksheet_freeze_panes)
            .get("worksheet_set_column", t.worksheet_set_column)
            .get("lxw_strerror", t.lxw_strerror);
        failure = lib.error();
        // A partly filled table is dropped whole, so callers need not test single entries for
        // null.
        if (!failure.empty()) return std::nullopt;
        return t;
    }();
    return kept(table, failure, error);
}

const sqliteLibrary* sqliteFunctions(std::string& error) {
    static std::string failure;
    static const std::optional<sqliteLibrary> table = []() -> std::optional<sqliteLibrary> {
        sqliteLibrary t{};
        opened lib(sqliteSoname);
        lib.get("sqlite3_open_v2", t.sqlite3_open_v2)
            .get("sqlite3_close", t.sqlite3_close)
            .get("sqlite3_exec", t.sqlite3_exec)
            .get("sqlite3_errmsg", t.sqlite3_errmsg)
            .get("sqlite3_prepare_v2", t.sqlite3_prepare_v2)
            .get("sqlite3_finalize", t.sqlite3_finalize)
            .get("sqlite3_bind_int64", t.sqlite3_bind_int64)
            .get("sqlite3_bind_text", t.sqlite3_bind_text)
            .get("sqlite3_step", t.sqlite3_step)
            .get("sqlite3_reset", t.sqlite3_reset)
            .get("sqlite3_clear_bindings", t.sqlite3_clear_bindings)
            .get("sqlite3_serialize", t.sqlite3_serialize)
            .get("sqlite3_free", t.sqlite3_free)
            .get("sqlite3_config", t.sqlite3_config);
        failure = lib.error();
        if (!failure.empty()) return std::nullopt;
        return t;
    }();
    return kept(table, failure, error);
}
