#include "engine/video/video_decoder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <span>
#include <system_error>
#include <vector>

#include "core/web_address.h"

namespace {

// The most that Linux grants by default. It holds a whole picture, so one read a frame keeps up.
constexpr int kPipeBytes = 1 << 20;

std::vector<std::string> CommandFor(const std::string& address, int width, int height) {
  const std::string filters =
      fmt::format("fps={},scale={}:{}:force_original_aspect_ratio=decrease,format=rgb24,pad={}:{}:-1:-1",
                  VideoDecoder::kFramesPerSecond, width, height, width, height);
  std::vector<std::string> command{"ffmpeg", "-nostdin", "-loglevel", "quiet"};
  // The list of protocols also binds redirects and playlists, which therefore cannot name a local file.
  command.insert(command.end(), {"-protocol_whitelist", "http,https,tcp,tls"});
  // By itself FFmpeg checks no certificate, and it refuses this option for plain http.
  if (address.starts_with("https:")) command.insert(command.end(), {"-tls_verify", "1"});
  command.insert(command.end(), {"-i", address, "-vf", filters, "-f", "rawvideo", "-pix_fmt", "rgba", "pipe:1"});
  return command;
}

// Gives 0 or the error's number. The process gets `output` as its standard output, and none of the game's other files.
int Spawn(pid_t& process, std::vector<std::string> command, int output) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  const int error = posix_spawnp(&process, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

VideoDecoder::VideoDecoder(const std::string& address, int width, int height) : next_(width, height) {
  if (!IsWebAddress(address)) throw std::invalid_argument("it is not an http or https address");
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot open a pipe");
  pipe_ = ends[0];
  fcntl(pipe_, F_SETFL, O_NONBLOCK);
  fcntl(pipe_, F_SETPIPE_SZ, kPipeBytes);

  const int error = Spawn(process_, CommandFor(address, width, height), ends[1]);
  close(ends[1]);
  if (error == 0) return;
  close(pipe_);
  throw std::system_error(error, std::generic_category(), "cannot start ffmpeg");
}

VideoDecoder::~VideoDecoder() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  close(pipe_);
}

VideoDecoder::State VideoDecoder::Read(Bitmap& frame) {
  const std::span<std::byte> bytes = std::as_writable_bytes(std::span(next_.pixels));
  while (bytesOfNext_ < bytes.size()) {
    const ssize_t count = read(pipe_, bytes.data() + bytesOfNext_, bytes.size() - bytesOfNext_);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return State::Waiting;
    if (count <= 0) return State::Ended;
    bytesOfNext_ += count;
  }
  bytesOfNext_ = 0;
  frame = next_;
  return State::HasFrame;
}
