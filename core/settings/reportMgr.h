// The report options and rating weights, kept between runs in the settings
// file HTSTAT.RPT of the start directory.
//
// Each report's options are a fixed-length vector of unsigned 16-bit values
// (the rating weights: signed 16-bit values); the settings file holds one
// line per record, values separated by one blank.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "base/fileOps.h"
#include "base/opResult.h"

// A fixed-length vector of option values with its text form: one line of
// decimal numbers separated by one blank.
template <class Value, int Count>
class optionValues {
public:
    static constexpr int count = Count;
    // The values as a sized, read-only view.
    using view = std::span<const Value, Count>;

    Value at(int index) const { return values_[index]; }

    // Reads one line. Values are taken by position; a value that is missing,
    // not a decimal number or out of range keeps what the record held, so a
    // damaged file falls back to the defaults value by value.
    void read(std::istream& in);
    // Writes the values separated by one blank and ends the line.
    void write(std::ostream& out) const;

    bool operator==(const optionValues&) const = default;

protected:
    std::array<Value, Count> values_{};
};

// Team game report options.
class gameReport : public optionValues<unsigned short, 42> {
public:
    gameReport();
    void getGameReport(std::span<unsigned short, count> out) const;
    void setGameReport(view in);
};

// Team season games report options.
class TSGReport : public optionValues<unsigned short, 40> {
public:
    TSGReport();
    void getTSGReport(std::span<unsigned short, count> out) const;
    void setTSGReport(view in);
};

// Team season players report options.
class TSReport : public optionValues<unsigned short, 51> {
public:
    TSReport();
    void getTSReport(std::span<unsigned short, count> out) const;
    void setTSReport(view in);
};

// Player season report options.
class PSReport : public optionValues<unsigned short, 36> {
public:
    PSReport();
    void getPSReport(std::span<unsigned short, count> out) const;
    void setPSReport(view in);
};

// The 17 rating weights.
class ratingRecord : public optionValues<short, 17> {
public:
    // The rating dialog's bounds, which no weight the program stores leaves.
    static constexpr short minWeight = -9;
    static constexpr short maxWeight = 9;

    ratingRecord();
    // Reads one line as optionValues does; a weight outside minWeight to
    // maxWeight counts as a value that cannot be read, so it keeps what the
    // record held (its default, in a fresh record): a damaged or edited
    // file cannot bring in a weight that the dialog could not show or take.
    void read(std::istream& in);
    void getRatingRecord(std::span<int, count> out) const;
    // Each weight keeps the low 16 bits of the value given.
    void setRatingRecord(std::span<const int, count> in);
};

// The name of the settings file.
inline constexpr const char* settingsFileName = "HTSTAT.RPT";

class reportMgr {
public:
    // Defaults, then HTSTAT.RPT of the current directory when it exists.
    reportMgr();
    // Defaults, then the given settings file when it exists.
    explicit reportMgr(std::filesystem::path settingsPath);
    // HTSTAT.RPT of the current directory.
    static std::filesystem::path defaultPath();

    // Each setter takes over all values of the record (the caller keeps it)
    // and rewrites the settings file; failed when the rewrite failed (the new
    // values stay in force for the run).
    opResult setGmRpt(const gameReport* rpt);
    opResult setTSGRpt(const TSGReport* rpt);
    opResult setTSRpt(const TSReport* rpt);
    opResult setPSRpt(const PSReport* rpt);
    opResult setRteRec(const ratingRecord* rec);

    // Rewrites the settings file with all five records; a failure leaves the
    // old file as it was.
    // Never over a file changed on disk since it was read (another copy of
    // the program started in the same directory, an editor): the file is
    // read again first, and a setter's record put into what it holds now.
    opResult write();

    // Reads the settings file over the values held; false when it cannot be
    // opened (the values stay as they are).
    bool read();
    // The settings file's content as the values held would be written.
    std::string content() const;

    std::filesystem::path rptPath;
    gameReport gmRpt;
    TSReport tsRpt;
    TSGReport tsgRpt;
    PSReport psRpt;
    ratingRecord rteRec;
    FileStamp fileStamp;  // the file as it was last read or written ("absent" before)

private:
    opResult changeAndWrite(const std::function<void()>& change);
};
