// Replays a fuzz target's inputs without libFuzzer: every file of the
// directories given (in name order) goes through LLVMFuzzerTestOneInput
// once, after LLVMFuzzerInitialize, as libFuzzer would run them. A failed
// check aborts; an empty or missing directory fails too, so that a moved
// corpus cannot pass unnoticed.
//
//   test_<target>_replay DIRECTORY...

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY...\n", argv[0]);
        return 2;
    }
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QDir directory(QString::fromLocal8Bit(argv[i]));
        const QFileInfoList entries = directory.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        if (entries.isEmpty()) {
            std::fprintf(stderr, "no inputs in %s\n", argv[i]);
            return 1;
        }
        for (const QFileInfo &entry : entries)
            files.append(entry.filePath());
    }

    LLVMFuzzerInitialize(&argc, &argv);
    for (const QString &name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
            return 1;
        }
        // A buffer of exactly the input's size, as libFuzzer gives: a read
        // past the end is the sanitizers' to see, not hidden by a
        // terminating zero.
        const QByteArray input = file.readAll();
        const size_t size = size_t(input.size());
        const std::unique_ptr<uint8_t[]> copy(new uint8_t[size]);
        std::memcpy(copy.get(), input.constData(), size);
        std::fprintf(stderr, "replay: %s\n", qPrintable(name));
        LLVMFuzzerTestOneInput(copy.get(), size);
    }
    std::printf("replayed %lld inputs\n", static_cast<long long>(files.size()));
    return 0;
}
