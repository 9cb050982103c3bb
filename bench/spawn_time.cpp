// Runs a command and writes how long it took, from just before it is
// started to just after it has ended, and its peak resident memory:
//   spawn_time OUT command [argument...]
// writes "seconds peak_kib" to OUT and exits with the command's status.
// The benchmark scripts time each leg with it rather than with the shell and
// /usr/bin/time, whose own start (a fork of the shell, then of time itself)
// took milliseconds and would be counted to every leg alike. A child's peak
// memory counts what its parent held before the command was started, so the
// scripts build this one linked statically: it holds little.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: spawn_time OUT command [argument...]\n");
    return 2;
  }
  struct timespec start {};
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
    std::perror(argv[2]);
    return 127;
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) {
    std::perror("wait4");
    return 2;
  }
  struct timespec end {};
  clock_gettime(CLOCK_MONOTONIC, &end);
  const double took = static_cast<double>(end.tv_sec - start.tv_sec) +
                      1e-9 * static_cast<double>(end.tv_nsec - start.tv_nsec);
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr || std::fprintf(out, "%.4f %ld\n", took, usage.ru_maxrss) < 0 ||
      std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 2;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
