#pragma once
// Writing a whole file or nothing: the bytes go to a new file beside the
// target, are checked written and flushed to the disk, and only then take
// the target's name, so that a failed write leaves no part of a file and
// the file that was there before stays as it was.

#include <QByteArray>
#include <QString>

namespace rdcalc {

// Writes the file; throws Exception with the message the error box shows
// ("Не удалось записать файл «…»: " and the cause, in words) when it cannot.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Throws the failure of writing the file, for the cause given in words.
[[noreturn]] void ThrowWriteFailure(const QString& path, const QString& cause);

// What the error box says of a failed write with this errno: "на диске не
// хватает места" and the like.
QString WriteFailureCause(int error);

}  // namespace rdcalc
