/*
 * Starts temset-cli as a separate process, waits for it to end and returns its exit status with
 * the text it wrote to each stream.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_folder.h"

extern char** environ;

// The built temset-cli as a user runs it.
namespace temset::testing {

struct Ran {
  // Stays -1 when the program could not be started or did not exit normally, so it cannot be
  // mistaken for an exit status of 0 to 255.
  int status = -1;
  std::string out, err;
};

// Runs the program with `args`, its output streams caught in files of `temp` (removed afterwards).
inline Ran RunProgram(const TempFolder& temp, std::vector<std::string> args) {
  args.insert(args.begin(), TEMSET_CLI_PROGRAM);
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must therefore stay unchanged until the
  // spawn; the null pointer marks the end of the list.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string out = temp.File("out.txt"), err = temp.File("err.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  Ran ran;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) ran.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  ran.out = ReadFile(out);
  ran.err = ReadFile(err);
  files::Delete(out);
  files::Delete(err);
  return ran;
}

}  // namespace temset::testing
