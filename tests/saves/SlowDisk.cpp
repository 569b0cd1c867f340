// Loaded into a program with LD_PRELOAD, makes every flush to the disk take 20 ms, as
// on a slow disk or a busy network share: a program saving again and again then holds
// the high-score file's lock nearly all the time, and lets go of it only for a moment.

#include <dlfcn.h>
#include <time.h>

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    const timespec slow{0, 20 * 1000 * 1000};
    nanosleep(&slow, nullptr);
    return real ? real(fd) : 0;
}
