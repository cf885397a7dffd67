/*
 * Forks one process for each game, holds them all at a pipe and counts those that did not end
 * well.
 */
#include "support/games_at_once.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <vector>

int PlayAtOnce(int games, const std::function<bool(int game)>& play) {
    std::array<int, 2> start{};
    if (pipe(start.data()) != 0) {
        return games;
    }
    std::vector<pid_t> started;
    for (int game = 0; game < games; ++game) {
        const pid_t child = fork();
        if (child != 0) {
            started.push_back(child);
            continue;
        }
        // A reader sees the end of the pipe only when no process holds the write end any more, so
        // each child must give up its copy.
        close(start[1]);
        char sign = 0;
        // Every game is released at once, when the write end closes.
        [[maybe_unused]] const auto ignored = read(start[0], &sign, 1);
        bool isWell = false;
        try {
            isWell = play(game);
        } catch (...) {
        }
        // Leaves without unwinding or exit handlers, which belong to the parent's test run.
        _exit(isWell ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(start[0]);
    close(start[1]);
    int failed = games - static_cast<int>(started.size());
    for (const pid_t child : started) {
        int status = 0;
        waitpid(child, &status, 0);
        // A game killed by a signal counts as failed too.
        failed += WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS ? 0 : 1;
    }
    return failed;
}
