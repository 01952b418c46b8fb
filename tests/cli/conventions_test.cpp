// What a scripter and a scheduler expect of rdcalc-cli: exit statuses that
// tell complete tables from incomplete ones, messages that cannot drive a
// terminal, --batch over files, rows gathered into few writes where nobody
// waits on each, the progress line, and POSIXLY_CORRECT.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "cli/cli.h"
#include "cli/terminalprogress.h"
#include "environmentscope.h"
#include "numbertext/utf8.h"
#include "toolrun.h"

namespace rdcalc {
namespace {

using test::Lines;
using test::RunTool;
using test::ToolRun;

// Both rows hold D, TERMS, X and T, split by tabs and ended by a line feed, so they can be joined
// into one input. In the second the term count is "x", which makes that row fail while the rows
// around it can still be computed.
const std::string kGood = "1\t100\t1\t1\n";
const std::string kBad = "1\tx\t1\t1\n";

// A folder of its own for the files of one test, removed after it.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp writes the name it chose over the six X's in place, so the pattern has to be a
        // writable string of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "rdcalc-cli-test.XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string Write(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps the bytes as given, byte-order marks and line feeds included. The
        // stream is a temporary, so the file is flushed and closed before its path is returned for
        // the tool to open.
        const std::string file = (path_ / name).string();
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // Creates nothing, which is how a test names a missing file. An empty name gives the folder
    // itself with a slash at its end, and the expected message is built by the same call so that
    // the two agree.
    std::string Path(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

TEST(RdcalcCliConventions, ExitStatusesTellCompleteTablesFromIncompleteOnes)
{
    TempFolder folder;
    const std::string good = folder.Write("good.tsv", kGood), bad = folder.Write("bad.tsv", kGood + kBad);
    const std::string missing = folder.Path("missing.tsv");
    // The row count includes failed rows. Reading stops at the first input that cannot be read:
    // good, missing, good gives 1 row, not 2. Such an input also outranks a failed row, in the
    // status as well as in the last message.
    const struct {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::size_t rows;
        std::string lastMessage;
    } cases[] = {
        {"every row computed", {"--batch", good}, kExitOk, 1, ""},
        {"a row that failed", {"--batch", bad}, kExitFailure, 2, "rdcalc-cli: 1 of 2 rows failed"},
        {"an input that cannot be read", {"--batch", good, missing, good}, kExitIncomplete, 1,
         "rdcalc-cli: cannot read '" + missing + "': No such file or directory"},
        {"a failed row and then an input that cannot be read", {"--batch", bad, missing}, kExitIncomplete, 2,
         "rdcalc-cli: cannot read '" + missing + "': No such file or directory"},
        {"a folder for a file", {"--batch", good, folder.Path("")}, kExitIncomplete, 1,
         "rdcalc-cli: cannot read '" + folder.Path("") + "': Is a directory"},
        {"wrong usage", {"--batch", "--format=xml"}, kExitUsage, 0,
         "Try 'rdcalc-cli --help' for more information."},
    };
    for (const auto& c : cases) {
        // Without the header the output has one line for each row, so the lines can be compared
        // with the row count directly.
        std::vector<std::string> args = {"--separator=.", "--no-header"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(Lines(run.out).size(), c.rows) << c.what;
        // The last message alone is compared, so a run may say more before it. A run without
        // messages must not reach back(), which is undefined on an empty vector.
        const std::vector<std::string> messages = Lines(run.err);
        EXPECT_EQ(messages.empty() ? "" : messages.back(), c.lastMessage) << c.what;
    }
}

// Whether a text is well-formed UTF-8 holding no control character but
// the line feeds that end the messages.
bool CannotDriveATerminal(std::string_view text)
{
    // Takes one character per round. An ill-formed sequence ends the loop before its result is
    // used. Refused are the controls below 0x20, tab among them, then 0x7F and 0x80 to 0x9F:
    // U+009B fails although its two bytes C2 9B are well-formed. An empty text passes.
    while (!text.empty()) {
        const auto c = numbertext::DecodeUtf8(text);
        if (!c || (c->Character < 0x20 && c->Character != '\n') || (c->Character >= 0x7F && c->Character < 0xA0))
            return false;
        text.remove_prefix(c->Length);
    }
    return true;
}

TEST(RdcalcCliConventions, MessagesQuoteBytesAsTheCellsDo)
{
    // One byte that is never valid in UTF-8, then the escape sequence that erases a terminal's
    // screen.
    const std::string clear = "\xff\x1b[2J";
    // The same bytes arrive by each way a message may quote them: a value, an option's value, an
    // option's name, a part of a sweep, a file name and a value under JSON output. The status
    // differs with the way, the demand on the message does not.
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
    } cases[] = {
        {{"--separator=.", "1", "1", "1", clear}, "", kExitFailure},
        {{"--format=" + clear, "1", "1", "1", "1"}, "", kExitUsage},
        {{"--" + clear, "1", "1", "1", "1"}, "", kExitUsage},
        {{"--separator=" + clear, "1", "1", "1", "1"}, "", kExitUsage},
        {{"--sweep=x:0:" + clear + ":3", "--", "1", "1", "-", "1"}, "", kExitUsage},
        {{"--batch", "\x1b]0;title\x07" + clear}, "", kExitIncomplete},
        {{"--separator=.", "--format=json", "1", "1", "1", clear}, "", kExitFailure},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args, c.input);
        EXPECT_EQ(run.status, c.status) << c.args[0];
        // Needed beside the next check, which an empty text would pass.
        EXPECT_FALSE(run.err.empty()) << c.args[0];
        EXPECT_TRUE(CannotDriveATerminal(run.err)) << c.args[0] << ": " << run.err;
    }
    // Each control character and each ill-formed byte is one U+FFFD.
    EXPECT_EQ(RunTool({"--separator=.", "1", "1", "1", clear}).err,
              "'\xEF\xBF\xBD\xEF\xBF\xBD[2J' is not a valid floating point value.\n");
}

TEST(RdcalcCliConventions, BatchReadsItsFilesOneAfterAnother)
{
    TempFolder folder;
    const std::string bom = "\xEF\xBB\xBF";
    // The first text has two rows, of which the second fails for its term count of 0. The last
    // text has no line feed at its end, so the comparisons below also show that an unended last
    // line still counts as a row.
    const std::string first = "1\t100\t1\t1\n1\t0\t1\t1\n", second = "2\t10\t0.5\t1\n", third = "1\t5\t0.25\t2";
    const std::string a = folder.Write("a.tsv", bom + first), b = folder.Write("b.tsv", bom + third);
    const std::vector<std::string> options = {"--separator=.", "--exact", "--line-numbers=10"};
    // Without files the batch reads standard input alone; among files, "-" marks the place where
    // standard input is read.
    auto batch = [&options](std::vector<std::string> files, const std::string& input) {
        std::vector<std::string> args = options;
        args.push_back("--batch");
        args.insert(args.end(), files.begin(), files.end());
        return RunTool(args, input);
    };
    // The lines of the files and of standard input in the order given, a
    // byte-order mark at the start of each dropped, numbered on.
    const ToolRun whole = batch({}, first + second + third + "\n");
    ASSERT_EQ(whole.status, kExitFailure) << whole.err;  // the term count 0
    // A header and 2 + 1 + 1 rows. Both checks end the test on failure, since the output of this
    // run is the measure for the ones that follow.
    ASSERT_EQ(Lines(whole.out).size(), 5u);
    // Equal output means that the line numbers run on across the inputs, and that a mark at the
    // start of standard input is dropped even when it is the second input.
    EXPECT_EQ(batch({a, "-", b}, bom + second).out, whole.out);
    EXPECT_EQ(batch({a, "-", b}, second).out, whole.out);
    EXPECT_EQ(batch({}, bom + first + second + third).out, whole.out);
    // A mark anywhere else is part of its text.
    const ToolRun inside = batch({}, first + bom + second);
    // Index 3 is the third row, after the header and two rows. The mark stands directly before its
    // first number, so that text no longer reads as one.
    EXPECT_NE(Lines(inside.out)[3].find("is not a valid floating point value"), std::string::npos) << inside.out;
}

// Counts the writes the tool passes on: each flush of the stream.
class TCountingBuffer : public std::stringbuf {
public:
    int Flushes() const { return flushes_; }

protected:
    // Flushing the stream ends here, while plain output just gathers in the string. Passing on the
    // base's result keeps the stream in a good state, and str() still holds the whole text for
    // counting lines.
    int sync() override
    {
        ++flushes_;
        return std::stringbuf::sync();
    }

private:
    int flushes_ = 0;
};

TEST(RdcalcCliConventions, RowsAreGatheredWhereNobodyWaitsOnEach)
{
    std::string lines;
    for (int k = 0; k < 200; ++k)
        lines += kGood;
    // The sweep gives 2000 rows and a header, hence 2001 lines. The "-" stands in the place of X,
    // which the sweep fills.
    const std::vector<std::string> sweep = {"--separator=.", "--sweep=x:0:1.5:2000", "--", "1", "3", "-", "1"};
    const std::vector<std::string> batch = {"--separator=.", "--batch"};
    TCliSurroundings fromPipe, fromFile, toTerminal;
    fromFile.InIsFile = true;
    toTerminal.OutIsTerminal = true;
    const struct {
        const char* what;
        std::vector<std::string> args;
        TCliSurroundings surroundings;
        std::size_t lines;
        int flushes;  // 0: those of writes of 64 kB
    } cases[] = {
        {"a sweep", sweep, fromPipe, 2001, 0},
        {"a sweep on a terminal", sweep, toTerminal, 2001, 2001},
        // The header and each row before the next line is read.
        {"a batch from a pipe", batch, fromPipe, 201, 201},
        {"a batch from a file", batch, fromFile, 201, 0},
    };
    // RunCli is called directly because the flushes are counted in the output stream's own buffer.
    for (const auto& c : cases) {
        TCountingBuffer buffer;
        std::ostream out(&buffer);
        std::istringstream in(lines);
        std::ostringstream err;
        EXPECT_EQ(RunCli(c.args, in, out, err, c.surroundings), kExitOk) << c.what << err.str();
        EXPECT_EQ(Lines(buffer.str()).size(), c.lines) << c.what;
        // One write for each full 64 kB and a last one for the rest: 100000 bytes would give 1 + 1
        // = 2, and anything shorter than 65536 bytes gives 1.
        const int gathered = static_cast<int>(buffer.str().size() / (64 * 1024)) + 1;
        EXPECT_EQ(buffer.Flushes(), c.flushes ? c.flushes : gathered) << c.what;
    }
}

// The lines a run's progress showed: the texts between carriage returns.
std::vector<std::string> Shown(const std::string& err)
{
    std::vector<std::string> shown;
    std::istringstream split(err);
    // The text before the first return is empty and is dropped, and so is a part that held nothing
    // but the erasure: "\r25%\x1b[K\r\x1b[K" gives the single line "25%". A part made of blanks is
    // kept.
    for (std::string part; std::getline(split, part, '\r');) {
        if (part.ends_with("\x1b[K"))
            part.resize(part.size() - 3);
        if (!part.empty())
            shown.push_back(part);
    }
    return shown;
}

TEST(RdcalcCliConventions, ProgressShowsWhereAskedForFittedToTheTerminal)
{
    TCliSurroundings terminal, file, dumb;
    // Zero delays let progress appear at once, so the test does not depend on the machine's speed.
    // The settings must be complete before the cases below copy them.
    for (TCliSurroundings* s : {&terminal, &file, &dumb}) {
        s->ProgressDelay = s->ProgressInterval = std::chrono::milliseconds(0);
        s->ErrIsTerminal = s != &file;
        s->ErrColumns = [] { return 40; };
    }
    dumb.DumbTerminal = true;
    const struct {
        const char* what;
        const char* option;
        TCliSurroundings surroundings;
        bool shown, escapes;
    } cases[] = {
        {"auto on a terminal", "--progress=auto", terminal, true, true},
        {"auto on a dumb terminal", "--progress=auto", dumb, true, false},
        {"auto on a file", "--progress=auto", file, false, false},
        {"always on a file", "--progress=always", file, true, false},
        {"never on a terminal", "--progress=never", terminal, false, false},
    };
    // A batch's long line: its number and its terms.
    for (const auto& c : cases) {
        const ToolRun run = RunTool({"--separator=.", c.option, "--batch"}, "1\t100\t1\t1\n1\t3000000\t1\t1\n",
                                    c.surroundings);
        EXPECT_EQ(run.status, kExitOk) << c.what;
        EXPECT_EQ(run.err.find('\x1b') != std::string::npos, c.escapes) << c.what;
        // Where progress is off, the error stream must stay wholly empty, and there is nothing
        // further to look at.
        if (!c.shown) {
            EXPECT_EQ(run.err, "") << c.what;
            continue;
        }
        const std::vector<std::string> shown = Shown(run.err);
        EXPECT_NE(run.err.find("\rline 1"), std::string::npos) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find("\rline 2: "), std::string::npos) << c.what;
        EXPECT_NE(run.err.find(" of 3000000 terms)"), std::string::npos) << c.what;
        // Blanks at the end are padding and do not count; for a part of blanks alone npos + 1
        // wraps to 0, which passes. On a terminal of 40 columns one stays free, hence 39. Off a
        // terminal the limit is 79, whatever ErrColumns returns.
        for (const std::string& line : shown)
            EXPECT_LE(line.find_last_not_of(' ') + 1, c.surroundings.ErrIsTerminal ? 39u : 79u) << line;
        // Wiped at the end: blanks over the last line, or the erasure.
        EXPECT_TRUE(run.err.ends_with(c.escapes ? "\r\x1b[K" : "\r")) << c.what;
    }
}

TEST(TerminalProgress, ShowsTheLongestFormThatFitsAndWipesIt)
{
    // The full form takes 44 characters, the one without its label 24 and the bare percentage 3.
    // So 40 columns drop the label and 20 drop the counts as well. In 3 columns even "25%" is cut
    // to "25", because the last column stays free.
    const struct {
        int columns;
        bool plain;
        std::string shown;
    } cases[] = {
        {100, false, "\rsumming the series: 25% (1000 of 4000 terms)\x1b[K"},
        {40, false, "\r25% (1000 of 4000 terms)\x1b[K"},
        {20, false, "\r25%\x1b[K"},
        {3, false, "\r25\x1b[K"},
        {0, true, "\rsumming the series: 25% (1000 of 4000 terms)"},
    };
    for (const auto& c : cases) {
        // A fresh stream and progress object for each case, so no earlier line is there to be
        // padded over.
        std::ostringstream err;
        TProgressStyle style;
        style.Columns = [columns = c.columns] { return columns; };
        style.PlainReturns = c.plain;
        style.Delay = style.Interval = std::chrono::milliseconds(0);
        TTerminalProgress progress(err, style);
        progress.Report(1000, 4000);
        EXPECT_EQ(err.str(), c.shown) << c.columns;
    }
    // Without escape sequences a shorter line is padded over the longer
    // one, and the wipe blanks the last.
    std::ostringstream err;
    TProgressStyle style;
    style.PlainReturns = true;
    style.Delay = style.Interval = std::chrono::milliseconds(0);
    TTerminalProgress progress(err, style, "s");
    progress.Report(50, 100);
    progress.ReportLine(7);
    progress.Wipe();
    EXPECT_EQ(err.str(), "\rs: 50% (50 of 100 terms)\rline 7" + std::string(18, ' ') + "\r" + std::string(6, ' ') +
                             "\r");
}

// GNU getopt stops at the first text where POSIXLY_CORRECT is set, as the
// man page says.
TEST(RdcalcCliConventions, PosixlyCorrectEndsTheOptionsAtTheFirstText)
{
    // The option comes after the four texts, where its meaning depends on the variable.
    const std::vector<std::string> args = {"--separator=.", "1", "100", "1", "1", "--format=csv"};
    {
        // Removes the variable for this block, so that the result does not depend on the
        // environment the tests are started in.
        test::EnvironmentScope unset("POSIXLY_CORRECT", nullptr);
        EXPECT_EQ(RunTool(args).status, kExitOk);
    }
    test::EnvironmentScope posix("POSIXLY_CORRECT", "1");
    // Now "--format=csv" counts as a fifth text, which makes this a usage error.
    EXPECT_EQ(RunTool(args).err,
              "rdcalc-cli: four texts D TERMS X T are needed, 5 given\nTry 'rdcalc-cli --help' for more information.\n");
    // The variable is still set here, but an option ahead of the first text is read as one all the
    // same.
    EXPECT_EQ(RunTool({"--separator=.", "--format=csv", "1", "100", "1", "1"}).status, kExitOk);
}

}  // namespace
}  // namespace rdcalc
