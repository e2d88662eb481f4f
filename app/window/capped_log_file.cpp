/*
 * Appends log lines through one stdio handle and keeps a running byte count beside it, so that the
 * size check before a line needs no look at the disk. When a line would take that count past the
 * cap, the file is closed, rewritten with its latest lines and opened again.
 */
#include "app/window/capped_log_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace app {

std::unique_ptr<CappedLogFile> CappedLogFile::open(const std::filesystem::path& file, std::string& error,
                                                   uintmax_t capBytes) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::FILE* f = std::fopen(file.c_str(), "a");
    if (!f) {
        error = "cannot write the log " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    const uintmax_t size = std::filesystem::file_size(file, ec);
    // file_size() sets ec anew, so an earlier failure to make the folder does not count here.
    auto log = std::unique_ptr<CappedLogFile>(new CappedLogFile(file, f, ec ? 0 : size, capBytes));
    if (log->size_ > log->cap_) log->trim();
    return log;
}

CappedLogFile::~CappedLogFile() {
    if (file_) std::fclose(file_);
}

void CappedLogFile::add(std::string_view line) {
    if (!file_) return;
    if (size_ + line.size() + 1 > cap_) trim();
    // trim() may have failed to reopen the file; from then on lines are dropped.
    if (!file_) return;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);  // a crash keeps every line written before it
    size_ += line.size() + 1;
}

void CappedLogFile::trim() {
    std::fclose(file_);
    file_ = nullptr;
    std::string text;
    {
        std::ifstream in(path_, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The tail of at most half the cap, from the start of a line.
    size_t from = text.size() > cap_ / 2 ? text.size() - static_cast<size_t>(cap_ / 2) : 0;
    // Searching from one byte earlier keeps a line that starts exactly at the cut: with a cap of
    // 100 and 120 bytes of text, from is 70, and a newline at 69 leaves it at 70. Without a
    // newline nothing is kept.
    if (from > 0) {
        const size_t newline = text.find('\n', from - 1);
        from = newline == std::string::npos ? text.size() : newline + 1;
    }
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
    }
    size_ = text.size() - from;
    file_ = std::fopen(path_.c_str(), "a");
}

}  // namespace app
