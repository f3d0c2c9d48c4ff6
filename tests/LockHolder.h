#pragma once
// Another process that holds a lock as Qt writes it: a test program started
// again with `variable` naming the lock's path. The child takes the instance
// lock there, prints whether it saw a previous instance ("1") or took it
// ("0"), and holds it until its input ends.
#include <QtGlobal>

#include <cstdio>

#include "Program.h"

inline int lockHolderMain(const char* variable)
{
    rt::setInstanceLockFile(qEnvironmentVariable(variable));
    std::printf("%d\n", rt::PrevInstance() ? 1 : 0);
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}
