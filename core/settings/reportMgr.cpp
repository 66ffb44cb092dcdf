/*
 * Holds the option records and rating weights in memory and converts them to and from the lines of
 * the settings file. Construction fills in the defaults and then reads the file over them, so
 * whatever the file lacks or garbles keeps its default. Every setter goes through changeAndWrite,
 * which hands changeStoredFile the path, the stamp of the last read, and the callbacks that reread
 * the file and build its new content. The records have no labels in the file, so read and content
 * must go through them in the same order.
 */
#include "core/settings/reportMgr.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "base/fileOps.h"
#include "base/storedRewrite.h"
#include "base/text.h"

namespace {

const char* const updateFailedMessage = "Unable to update report information.  Check the disk.";

// Takes `token` as a value only when it is a whole decimal number within the
// value's range; std::from_chars ignores the locale.
template <class Value>
bool parseValue(std::string_view token, Value& value) {
    Value parsed{};
    const char* const end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, parsed);
    // The whole token must be used up: "12x" stops at the x and is refused. For an unsigned short,
    // "70000" is out of range and "-1" is no number at all. In each case `value` is left
    // untouched.
    if (ec != std::errc() || ptr != end) return false;
    value = parsed;
    return true;
}

// Report records: value 1 (the printer) on, values 0 and 2 (screen, file)
// and the data choices at the start off, every other choice on.
template <class Array>
void setReportDefaults(Array& values, int leadingChoices) {
    // With leadingChoices 2 the record starts 0 1 0 0 0 and continues with ones; with 1 it starts
    // 0 1 0 0 and then ones.
    values.fill(1);
    values[0] = 0;
    values[2] = 0;
    for (int i = 3; i < 3 + leadingChoices; ++i) values[i] = 0;
}

std::filesystem::path defaultSettingsPath() {
    const std::filesystem::path dir = currentDirectory();
    // Without a known current directory the bare file name is used, which is relative.
    if (dir.empty()) return settingsFileName;
    return dir / settingsFileName;
}

}  // namespace

// A token that cannot be parsed still uses up its position, so "1 x 0" sets values 0 and 2 and
// leaves value 1 alone. A short line leaves the remaining values as they were, and tokens beyond
// Count are ignored.
template <class Value, int Count>
void optionValues<Value, Count>::read(std::istream& in) {
    std::string line;
    if (!readLine(in, line)) return;
    std::string_view rest(line);
    for (int i = 0; i < Count; ++i) {
        const auto start = rest.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        // The last token has no blank after it; min turns the npos of that search into the length
        // of the rest.
        const auto stop = std::min(rest.find_first_of(" \t"), rest.size());
        parseValue(rest.substr(0, stop), values_[i]);
        rest.remove_prefix(stop);
    }
}

template <class Value, int Count>
void optionValues<Value, Count>::write(std::ostream& out) const {
    std::string line;
    for (int i = 0; i < Count; ++i) {
        if (i > 0) line += ' ';
        // std::to_string of an int ignores the locale: no digit grouping.
        line += std::to_string(static_cast<int>(values_[i]));
    }
    writeLine(out, line);
}

// The template's read and write are defined only in this file, so each value type and count that a
// record uses needs its instantiation here. Changing a record's count means changing its line too.
template class optionValues<unsigned short, 42>;
template class optionValues<unsigned short, 40>;
template class optionValues<unsigned short, 51>;
template class optionValues<unsigned short, 36>;
template class optionValues<short, 17>;

gameReport::gameReport() { setReportDefaults(values_, 1); }
void gameReport::getGameReport(std::span<unsigned short, count> out) const {
    std::ranges::copy(values_, out.begin());
}
void gameReport::setGameReport(view in) { std::ranges::copy(in, values_.begin()); }

TSGReport::TSGReport() { setReportDefaults(values_, 1); }
void TSGReport::getTSGReport(std::span<unsigned short, count> out) const {
    std::ranges::copy(values_, out.begin());
}
void TSGReport::setTSGReport(view in) { std::ranges::copy(in, values_.begin()); }

TSReport::TSReport() { setReportDefaults(values_, 2); }
void TSReport::getTSReport(std::span<unsigned short, count> out) const {
    std::ranges::copy(values_, out.begin());
}
void TSReport::setTSReport(view in) { std::ranges::copy(in, values_.begin()); }

PSReport::PSReport() { setReportDefaults(values_, 1); }
void PSReport::getPSReport(std::span<unsigned short, count> out) const {
    std::ranges::copy(values_, out.begin());
}
void PSReport::setPSReport(view in) { std::ranges::copy(in, values_.begin()); }

// The order is that of the rw constants in rating.h. Made shots weigh 0 because the points weight
// already counts them, and offensive and defensive rebounds weigh 0 because the rebounds weight
// counts their sum. One three made in two attempts thus gives 3 - 1 = 2.
ratingRecord::ratingRecord() { values_ = {0, -1, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1}; }
// The base read accepts any short, so the earlier weights are kept aside and put back one by one:
// a 12 in the file is undone, while a valid -9 beside it stays.
void ratingRecord::read(std::istream& in) {
    const std::array<short, count> held = values_;
    optionValues::read(in);
    for (int i = 0; i < count; ++i)
        if (values_[i] < minWeight || values_[i] > maxWeight) values_[i] = held[i];
}

void ratingRecord::getRatingRecord(std::span<int, count> out) const {
    std::ranges::copy(values_, out.begin());
}
void ratingRecord::setRatingRecord(std::span<const int, count> in) {
    for (int i = 0; i < count; ++i) values_[i] = static_cast<short>(in[i]);
}

reportMgr::reportMgr() : reportMgr(defaultSettingsPath()) {}

std::filesystem::path reportMgr::defaultPath() { return defaultSettingsPath(); }

// The records already hold their defaults when the body runs, so a failed read needs no handling
// here.
reportMgr::reportMgr(std::filesystem::path settingsPath) : rptPath(std::move(settingsPath)) { read(); }

bool reportMgr::read() {
    std::string bytes;
    FileStamp stamp;
    // The file is read whole before anything is changed, so a failure leaves both the values and
    // the stamp as they were.
    if (!fileOps().readFile(rptPath, bytes, &stamp)) return false;
    fileStamp = stamp;
    std::istringstream in(std::move(bytes));
    gmRpt.read(in);
    tsgRpt.read(in);
    tsRpt.read(in);
    psRpt.read(in);
    rteRec.read(in);
    return true;
}

// The record is copied only when the change runs, which may be after a reread has replaced gmRpt.
// So `rpt` must point to a record of the caller's own, not to this object's gmRpt. The other
// setters work the same way.
opResult reportMgr::setGmRpt(const gameReport* rpt) {
    return changeAndWrite([&] { gmRpt = *rpt; });
}

opResult reportMgr::setTSGRpt(const TSGReport* rpt) {
    return changeAndWrite([&] { tsgRpt = *rpt; });
}

opResult reportMgr::setTSRpt(const TSReport* rpt) {
    return changeAndWrite([&] { tsRpt = *rpt; });
}

opResult reportMgr::setPSRpt(const PSReport* rpt) {
    return changeAndWrite([&] { psRpt = *rpt; });
}

opResult reportMgr::setRteRec(const ratingRecord* rec) {
    return changeAndWrite([&] { rteRec = *rec; });
}

opResult reportMgr::write() {
    return changeAndWrite([] {});
}

std::string reportMgr::content() const {
    std::ostringstream text;
    gmRpt.write(text);
    tsgRpt.write(text);
    tsRpt.write(text);
    psRpt.write(text);
    rteRec.write(text);
    return text.str();
}

opResult reportMgr::changeAndWrite(const std::function<void()>& change) {
    // The settings file is replaced through a temporary file beside it, like
    // the data files, so a failed write never loses the stored options.
    // Written by someone else since it was read: their values come in, and
    // the change goes on top of them. After a failure the new values stay in
    // force for the run.
    const storedChangeResult result = changeStoredFile(
        {.target = rptPath,
         .stamp = &fileStamp,
         .content = [this] { return content(); },
         .reread = [this] { return read(); }},
        [&](bool) {
            change();
            return true;
        },
        false);
    if (result.written()) return opResult::done();
    return opResult::failed(updateFailedMessage, rptPath);
}
