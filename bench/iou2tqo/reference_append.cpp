// The references for the iou2tqo benchmark. For every quote line of an IOU file, on
// DIR/NAME.TQO:
//   append    open it, write four bytes at its end, close it;
//   copy      read it whole and write it to a new file beside it, renamed over it;
//   copysync  as copy, with the new file flushed to disk before the rename.
//
//   iou2tqo_reference MODE IOUFILE DIR
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool copyFile(const char* path, bool sync) {
    int in = open(path, O_RDONLY);
    if (in < 0) return false;
    struct stat st;
    fstat(in, &st);
    std::vector<char> buf(size_t(st.st_size));
    bool ok = read(in, buf.data(), buf.size()) == ssize_t(buf.size());
    close(in);
    char temp[4200];
    std::snprintf(temp, sizeof temp, "%s.tmp", path);
    int out = open(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) return false;
    ok = ok && write(out, buf.data(), buf.size()) == ssize_t(buf.size());
    if (sync) ok = ok && fsync(out) == 0;
    close(out);
    return ok && rename(temp, path) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: iou2tqo_reference append|copy|copysync IOUFILE DIR\n");
        return 2;
    }
    const char* mode = argv[1];
    FILE* iou = std::fopen(argv[2], "r");
    if (!iou) return 1;
    char line[512];
    int lineNo = 0;
    long files = 0;
    const unsigned char price[4] = {0, 1, 0, 0};
    while (std::fgets(line, sizeof line, iou)) {
        if (++lineNo <= 3) continue;  // "IOU", the date, the ignored line
        char name[64];
        if (std::sscanf(line, "%63s", name) != 1) continue;
        char path[4096];
        std::snprintf(path, sizeof path, "%s/%s.TQO", argv[3], name);
        if (std::strcmp(mode, "append") == 0) {
            int fd = open(path, O_WRONLY | O_APPEND);
            if (fd < 0) return 1;
            if (write(fd, price, 4) != 4) return 1;
            close(fd);
        } else if (!copyFile(path, std::strcmp(mode, "copysync") == 0)) {
            return 1;
        }
        files++;
    }
    std::fclose(iou);
    std::printf("%ld files\n", files);
    return 0;
}
