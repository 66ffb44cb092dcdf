// The libraries of the workbook (libxlsxwriter) and database (libsqlite3)
// formats, loaded the first time one of them is written.
//
// hooptally-report starts for every report a script asks for; linked in,
// the two (libxlsxwriter with the crypto library it needs) would more than
// double the start of every run, text included. So they are opened with
// dlopen by their Debian sonames when a workbook or a database is made, and
// their functions called through these tables (the headers give the types).
#pragma once

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <string>

struct xlsxLibrary {
    decltype(&::workbook_new) workbook_new;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_close) workbook_close;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::lxw_strerror) lxw_strerror;
};

struct sqliteLibrary {
    decltype(&::sqlite3_open_v2) sqlite3_open_v2;
    decltype(&::sqlite3_close) sqlite3_close;
    decltype(&::sqlite3_exec) sqlite3_exec;
    decltype(&::sqlite3_errmsg) sqlite3_errmsg;
    decltype(&::sqlite3_prepare_v2) sqlite3_prepare_v2;
    decltype(&::sqlite3_finalize) sqlite3_finalize;
    decltype(&::sqlite3_bind_int64) sqlite3_bind_int64;
    decltype(&::sqlite3_bind_text) sqlite3_bind_text;
    decltype(&::sqlite3_step) sqlite3_step;
    decltype(&::sqlite3_reset) sqlite3_reset;
    decltype(&::sqlite3_clear_bindings) sqlite3_clear_bindings;
    decltype(&::sqlite3_serialize) sqlite3_serialize;
    decltype(&::sqlite3_free) sqlite3_free;
    decltype(&::sqlite3_config) sqlite3_config;
};

// The library's functions, loaded at the first call (and kept); null, with
// the reason in `error`, when it cannot be loaded.
const xlsxLibrary* xlsxFunctions(std::string& error);
const sqliteLibrary* sqliteFunctions(std::string& error);
