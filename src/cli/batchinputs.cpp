/*
 * Chains the inputs of a batch into one run of lines. Next asks the open input for a line and, at
 * its end, has Open move on to the following name, so one call may pass over several empty inputs.
 * A failure to open or read is kept in failure_, which ends the run for good.
 */
#include "batchinputs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace rdcalc {

namespace {

bool IsRegularFile(const std::string& name)
{
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

TBatchInputs::TBatchInputs(std::vector<std::string> names, std::istream& standardInput, bool standardInputIsFile,
                           std::function<void()> waiting)
    : names_(std::move(names)),
      standardInput_(standardInput),
      standardInputIsFile_(standardInputIsFile),
      waiting_(std::move(waiting))
{
}

TBatchInputs::~TBatchInputs() = default;

bool TBatchInputs::Open()
{
    if (next_ == names_.size())
        return false;
    const std::string& name = names_[next_++];
    // The reader goes before its stream: its destructor still sets the stream's exception mask.
    lines_.reset();
    file_.reset();
    if (name == "-") {
        paced_ = !standardInputIsFile_;
        lines_ = std::make_unique<TInputLines>(standardInput_);
        return true;
    }
    paced_ = !IsRegularFile(name);
    // Cleared so that a leftover value is not told as the reason when the open sets none.
    errno = 0;
    auto file = std::make_unique<std::ifstream>(name, std::ios::binary);
    if (!file->is_open()) {
        failure_ = "cannot read '" + name + "'" + (errno ? std::string(": ") + std::strerror(errno) : "");
        return false;
    }
    file_ = std::move(file);
    lines_ = std::make_unique<TInputLines>(*file_);
    return true;
}

std::optional<std::string> TBatchInputs::Next()
{
    while (!failure_ && (lines_ || Open())) {
        if (paced_ && waiting_)
            waiting_();
        if (std::optional<std::string> line = lines_->Next())
            return line;
        if (const std::optional<std::string>& reason = lines_->Failure()) {
            // Open has already moved next_ on, so the current name is one behind it.
            const std::string& name = names_[next_ - 1];
            failure_ = (name == "-" ? std::string("cannot read standard input") : "cannot read '" + name + "'") +
                       (reason->empty() ? "" : ": " + *reason);
            return std::nullopt;
        }
        lines_.reset();
    }
    return std::nullopt;
}

}  // namespace rdcalc
