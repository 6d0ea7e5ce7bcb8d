// The floor of the scene-switch figure: reading and parsing a scene's JSON files (the scene and
// the parts it includes) with nlohmann-json alone, building nothing.
//   usage: bare_json_parse FILE...   prints {"ms": milliseconds per parse of all the files}
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
    constexpr int kRounds = 20;
    std::size_t keys = 0;  // keeps the parse from being optimised away
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round)
        for (int i = 1; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            keys += nlohmann::json::parse(text.str()).size();
        }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kRounds;
    std::cout << "{\"ms\": " << ms << ", \"keys\": " << keys << "}" << std::endl;
    return 0;
}
