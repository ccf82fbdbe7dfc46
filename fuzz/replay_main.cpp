// The fuzz target's own main where libFuzzer is not available (a gcc build): it runs every input
// of the given folders, then mutations of them (bytes changed, dropped, repeated, and inputs
// spliced together) from a fixed seed for the given number of seconds. It finds what crashes or
// hangs; the libFuzzer build, guided by coverage and with the sanitizers, finds much more.
//   translate_fuzzer [--seconds N] [--seed S] folder...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runOne(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string mutate(std::string s, const std::vector<std::string>& inputs, std::mt19937& rng)
{
    auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const int steps = 1 + static_cast<int>(pick(4));
    for (int k = 0; k < steps; ++k) {
        const std::size_t at = s.empty() ? 0 : pick(s.size());
        switch (pick(5)) {
        case 0: if (!s.empty()) s[at] = static_cast<char>(pick(256)); break;
        case 1: if (!s.empty()) s.erase(at, 1 + pick(std::min<std::size_t>(s.size() - at, 16))); break;
        case 2: if (!s.empty()) s.insert(at, s.substr(at, 1 + pick(std::min<std::size_t>(s.size() - at, 32)))); break;
        case 3: {
            const std::string& other = inputs[pick(inputs.size())];
            if (!other.empty()) {
                const std::size_t from = pick(other.size());
                s.insert(at, other.substr(from, 1 + pick(other.size() - from)));
            }
            break;
        }
        default: s.insert(at, 1, "()',;+-*/=<>%[]\"?@. \n"[pick(22)]); break;
        }
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 0;
    unsigned seed = 20261205;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
            continue;
        }
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream f(entry.path(), std::ios::binary);
            inputs.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "translate_fuzzer: no inputs\n");
        return 2;
    }
    for (const std::string& input : inputs) runOne(input);
    std::mt19937 rng(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::size_t runs = inputs.size();
    while (std::chrono::steady_clock::now() < end) {
        for (int k = 0; k < 100; ++k, ++runs)
            runOne(mutate(inputs[std::uniform_int_distribution<std::size_t>(0, inputs.size() - 1)(rng)], inputs, rng));
    }
    std::printf("translate_fuzzer: %zu runs from %zu inputs, seed %u\n", runs, inputs.size(), seed);
    return 0;
}
