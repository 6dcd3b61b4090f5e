// Started by the launcher's tests: leaves a file in its working directory naming that directory.
#include <filesystem>
#include <fstream>

int main()
{
    const std::filesystem::path here = std::filesystem::current_path();
    std::ofstream(here / "started.txt.part") << here.string();
    std::filesystem::rename(here / "started.txt.part", here / "started.txt");
    return 0;
}
