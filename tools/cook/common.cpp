/*
 * Reads, writes, lists and hashes files, and runs jobs on all cores. writeFile() fills a temporary
 * file in the target's folder and then renames it over the target, so a reader finds the old
 * content or the new, not a part of it. Failures to read or write are thrown, not returned.
 */
#include "tools/cook/common.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>

namespace cook {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

fs::path temporaryBeside(const fs::path& file) {
    static std::atomic<int> serial;
    fs::create_directories(fs::absolute(file).parent_path());
    return fmt::format("{}.{}-{}.tmp", file.string(), getpid(), ++serial);
}

void writeFile(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = temporaryBeside(file);
    std::ofstream out(temporary, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so a full disk shows up in the check below, before
    // the rename.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(temporary, file);
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string contentHash(std::string_view bytes) {
    gchar* sum = g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()),
                                             bytes.size());
    std::string hash(sum, 20);
    g_free(sum);
    return hash;
}

// Workers draw the next index from a shared counter, so a slow job does not hold up the others. A
// job that throws ends its own worker only; the other futures are waited for before the exception
// leaves, which keeps `next` and `job` alive for them.
void inParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t mine = next++; mine < count; mine = next++) job(mine);
        }));
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace cook
