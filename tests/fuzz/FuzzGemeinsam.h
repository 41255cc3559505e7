// What the fuzz entries share: stopping with a reason, and taking the input apart.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace torvi::fuzz {

[[noreturn]] inline void Fehler(const char* was) {
    std::fprintf(stderr, "%s\n", was);
    std::abort();
}

// Reads the input front to back: single bytes for choices, the rest as pieces.
class TEingabe {
public:
    TEingabe(const uint8_t* data, size_t size)
        : bytes_(reinterpret_cast<const char*>(data), qsizetype(size)) {}
    uint8_t Byte() { return at_ < bytes_.size() ? uint8_t(bytes_[at_++]) : 0; }
    // A piece of at most `max` bytes, its length from the next byte.
    QByteArray Stueck(int max = 255) {
        const int n = std::min<int>(Byte(), max);
        const QByteArray s = bytes_.mid(at_, n);
        at_ += s.size();
        return s;
    }
    QByteArray Rest() {
        const QByteArray s = bytes_.mid(at_);
        at_ = bytes_.size();
        return s;
    }
    bool Leer() const { return at_ >= bytes_.size(); }

private:
    QByteArray bytes_;
    qsizetype at_ = 0;
};

} // namespace torvi::fuzz
