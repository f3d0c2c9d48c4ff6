#pragma once
// A disk that takes no more bytes, for the tests of writes that fail: while a
// FullDisk is held, every write to a file of this process fails (the limit
// on file size is 0; the signal of an oversized write is ignored), and
// creating an empty file still succeeds, as on a disk without free blocks.
// release() ends it early, for instance when the first message box is shown.
// A disk full for one write only has room again as soon as a write fails, as
// when another program frees room at once: the signal of that write ends it.
#include <csignal>
#include <sys/resource.h>

class FullDisk {
public:
    enum Length { UntilReleased, OneWrite };

    explicit FullDisk(Length length = UntilReleased)
    {
        std::signal(SIGXFSZ, length == OneWrite ? &roomAgain : SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &sBefore);
        rlimit full = sBefore;
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { release(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void release()
    {
        setrlimit(RLIMIT_FSIZE, &sBefore);
        std::signal(SIGXFSZ, SIG_IGN);
    }

private:
    // The refused write still fails; the ones after it find room.
    static void roomAgain(int) { setrlimit(RLIMIT_FSIZE, &sBefore); }

    inline static rlimit sBefore{};
};
