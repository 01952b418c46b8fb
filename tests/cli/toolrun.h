#pragma once
// rdcalc-cli run in the test's process, on given arguments and input, and
// the rows it writes.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace rdcalc::test {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "",
                       const TCliSurroundings& surroundings = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCli(args, in, out, err, surroundings);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The row a separate run of one point gives, in the same form: the line
// after the header in csv, the one line in json.
inline std::string SeparateRow(const std::vector<std::string>& options, const std::vector<std::string>& texts)
{
    std::vector<std::string> args = options;
    args.push_back("--");
    args.insert(args.end(), texts.begin(), texts.end());
    const std::vector<std::string> lines = Lines(RunTool(args).out);
    const std::size_t expected = std::find(options.begin(), options.end(), "--format=json") != options.end() ? 1 : 2;
    return lines.size() == expected ? lines.back() : "no row: " + std::to_string(lines.size()) + " lines";
}

// The cells of a csv row, quoted ones unquoted.
inline std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t k = 0; k < row.size(); ++k) {
        if (row[k] == '"' && quoted && k + 1 < row.size() && row[k + 1] == '"')
            cells.back() += row[++k];
        else if (row[k] == '"')
            quoted = !quoted;
        else if (row[k] == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += row[k];
    }
    return cells;
}

}  // namespace rdcalc::test
