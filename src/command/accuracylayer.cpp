/*
 * Opens the accuracy module at most once per process and keeps either its pointer or the reason
 * there is none. The first query from any thread runs Load; later ones read the stored result. A
 * separate atomic flag lets a thread free its caches without causing that load.
 */
#include "accuracylayer.h"

#include <atomic>
#include <mutex>

#if RDCALC_HAS_ACCURACY_MODULE
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#endif

namespace rdcalc {

namespace {

struct TLoaded {
    const TAccuracyModule* module = nullptr;
    std::string problem;
};

#if RDCALC_HAS_ACCURACY_MODULE

// The directory of the running program, from the kernel's link to it.
std::string ProgramDirectory()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink adds no terminating zero, so the text is built from the returned length; on failure
    // the current directory stands in.
    if (length <= 0)
        return ".";
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash);
}

TLoaded Load()
{
    const std::string path = ProgramDirectory() + "/" + RDCALC_ACCURACY_MODULE;
    // RTLD_LOCAL: the module's libraries stay its own. It stays open for
    // the life of the process, as Arb's caches do.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears the message it returns, so it is called once and its pointer kept.
        const char* error = dlerror();
        return {nullptr, error ? error : path + ": cannot be opened"};
    }
    using TEntry = const TAccuracyModule* (*)();
    const auto entry = reinterpret_cast<TEntry>(dlsym(handle, kAccuracyModuleEntry));
    if (!entry)
        return {nullptr, path + ": no " + kAccuracyModuleEntry};
    return {entry(), {}};
}

#else

TLoaded Load()
{
    return {nullptr, "built without Arb"};
}

#endif

std::once_flag opened;
TLoaded loaded;
std::atomic<bool> open{false};

const TLoaded& Loaded()
{
    std::call_once(opened, [] {
        loaded = Load();
        // Stored after loaded is filled: a thread that reads true in ReleaseAccuracyCaches, which
        // bypasses call_once, then also sees the module pointer.
        open.store(loaded.module != nullptr, std::memory_order_release);
    });
    return loaded;
}

}  // namespace

const TAccuracyModule* AccuracyModule()
{
    return Loaded().module;
}

std::string AccuracyModuleProblem()
{
    return Loaded().problem;
}

void ReleaseAccuracyCaches()
{
    if (open.load(std::memory_order_acquire))
        loaded.module->ReleaseThreadCaches();
}

}  // namespace rdcalc
