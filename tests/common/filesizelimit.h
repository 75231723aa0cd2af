#pragma once
// A made-up full disk for tests: while a TFileSizeLimit lives, no file of the process (nor of a
// program it starts) may grow beyond a number of bytes. Writes past it fail as on a full disk,
// with EFBIG, instead of raising SIGXFSZ.
#include <sys/resource.h>

#include <csignal>

class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        limit.rlim_cur = Bytes;
        FActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

    /// Whether the limit could be set.
    bool Active() const { return FActive; }

private:
    rlimit FSaved{};
    void (*FOldHandler)(int) = nullptr;
    bool FActive = false;
};
