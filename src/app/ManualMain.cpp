// grocerush-docs: fills the parts of a document that are made from the game's own
// tables (see Manual.h).
//   grocerush-docs FILE              prints FILE with its parts made afresh
//   grocerush-docs --check FILE...   fails, naming the file, where a part is out of date
//   grocerush-docs --update FILE...  rewrites each file whose parts are out of date
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Manual.h"

namespace {

bool readFile(const std::string& name, std::string& text)
{
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool check = mode == "--check", update = mode == "--update";
    const int first = check || update ? 2 : 1;
    if (argc <= first || (!check && !update && argc != 2)) {
        std::cerr << "Usage: grocerush-docs FILE | --check FILE... | --update FILE...\n";
        return 2;
    }
    int status = 0;
    for (int i = first; i < argc; ++i) {
        const std::string name = argv[i];
        std::string text, error;
        if (!readFile(name, text)) {
            std::cerr << name << ": cannot be read\n";
            return 2;
        }
        const std::string filled = manual::fillParts(text, error);
        if (!error.empty()) {
            std::cerr << name << ": " << error << "\n";
            return 2;
        }
        if (!check && !update) {
            std::cout << filled;
        } else if (filled != text) {
            if (check) {
                std::cerr << name << ": the options or controls differ from the game's; "
                                     "grocerush-docs --update "
                          << name << " brings them up to date\n";
                status = 1;
            } else {
                std::ofstream out(name, std::ios::binary);
                out << filled;
                if (!out.flush()) {
                    std::cerr << name << ": cannot be written\n";
                    return 2;
                }
                std::cout << name << ": brought up to date\n";
            }
        }
    }
    return status;
}
