/*
 * Writes bytes to a temporary file in the target's folder and renames it over the target.
 * WriteFileAtomically runs the steps in a fixed order: mode, temporary file, bytes, permissions,
 * flush, close, rename. The first step that fails throws with its errno turned into words, and
 * TTemporary's destructor then removes the temporary file. The message functions are also declared
 * in the header for other callers.
 */
#include "atomicfile.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/failures.h"

namespace rdcalc {

namespace {

// The error is passed by value, so it is fixed before later calls, such as those of TTemporary's
// destructor, can change errno.
[[noreturn]] void Fail(const QString& path, int error)
{
    ThrowWriteFailure(path, WriteFailureCause(error));
}

// The mode a new file gets, or that of the file it replaces.
mode_t TargetMode(const QByteArray& target)
{
    // mkstemp creates its file for the owner alone, so the mode must be found and set explicitly.
    // A regular file's permission bits are kept; otherwise the usual 0666 less the umask applies,
    // 0644 for a umask of 022.
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 07777;
    // The umask can be read only by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary file; removed when it has not been renamed into place.
class TTemporary {
public:
    explicit TTemporary(const QString& path)
    {
        const QFileInfo target(path);
        // The same folder, since rename cannot move a file between file systems. mkstemp replaces
        // the six X in name_ itself, which then holds the real name.
        name_ = QFile::encodeName(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
        descriptor_ = ::mkstemp(name_.data());
        created_ = descriptor_ >= 0;
    }
    ~TTemporary()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (created_ && !renamed_)
            ::unlink(name_.constData());
    }
    // A copy would close the descriptor and unlink the file a second time.
    TTemporary(const TTemporary&) = delete;
    TTemporary& operator=(const TTemporary&) = delete;

    bool Opened() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }
    const QByteArray& Name() const { return name_; }
    // Closes the file; false, with errno, when the close reports a failed write.
    bool Close()
    {
        const int descriptor = descriptor_;
        // Cleared before the close, so that the destructor does not close the number again, even
        // if this close fails.
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }
    void Renamed() { renamed_ = true; }

private:
    QByteArray name_;
    int descriptor_ = -1;
    // Kept apart from descriptor_, which Close resets: a closed file that was not renamed must
    // still be removed.
    bool created_ = false;
    bool renamed_ = false;
};

// write may take only part of the bytes, so the loop goes on from where it stopped, and repeats a
// call that a signal interrupted. Empty input writes nothing and succeeds.
bool WriteAll(int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so the caller is given one to report.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

}  // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const mode_t mode = TargetMode(target);
    TTemporary file(path);
    if (!file.Opened())
        Fail(path, errno);
    // The || stops at the first failure, so errno is that step's own. Closing comes before the
    // rename, because a close can still report a failed write.
    if (!WriteAll(file.Descriptor(), bytes) || ::fchmod(file.Descriptor(), mode) != 0 ||
        ::fsync(file.Descriptor()) != 0 || !file.Close())
        Fail(path, errno);
    if (::rename(file.Name().constData(), target.constData()) != 0)
        Fail(path, errno);
    // The temporary name is gone now, and the destructor must not unlink it.
    file.Renamed();
}

void ThrowWriteFailure(const QString& path, const QString& cause)
{
    // Both texts go in by one arg call: chained calls would replace a %2 that occurs in the file's
    // name.
    throw Exception(QString("Не удалось записать файл «%1»: %2").arg(path, cause).toStdString());
}

QString WriteFailureCause(int error)
{
    switch (error) {
    case ENOSPC: return "на диске не хватает места";
    case EDQUOT: return "превышена дисковая квота";
    case EACCES:
    case EPERM: return "нет прав на запись в эту папку";
    case ENOENT: return "такой папки нет";
    case ENOTDIR: return "часть пути не является папкой";
    case EISDIR: return "под этим именем уже есть папка";
    case EROFS: return "диск доступен только для чтения";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case EFBIG: return "файл слишком велик для этого диска";
    case EIO: return "ошибка ввода-вывода";
    }
    return QString("системная ошибка %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace rdcalc
