#include "assets/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Closes the descriptor whatever the way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool BoundedFile::Read(const std::filesystem::path& file, std::size_t limit, std::string& text,
                       std::string& error) {
  // Non-blocking, so that opening a FIFO with no writer returns at once; checked to be a
  // regular file before a byte is read.
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    return false;
  }
  const std::string tooLarge =
      "it is larger than " + std::to_string(limit / (1024 * 1024)) + " MiB";
  if (static_cast<std::uintmax_t>(info.st_size) > limit) {
    error = tooLarge;
    return false;
  }
  text.clear();
  text.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  // A file that grows while it is read is read up to the limit and one byte more.
  for (;;) {
    if (filled == text.size()) {
      if (text.size() > limit) {
        error = tooLarge;
        return false;
      }
      text.resize(text.size() + 1);
    }
    const ssize_t n = ::read(fd.Get(), text.data() + filled, text.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  text.resize(filled);
  return true;
}

}  // namespace engine
