// Synthesises all the game's music and effects. After changing one, run: make_sounds resources/Sound

#include <exception>
#include <filesystem>
#include <iostream>

#include "Clips.h"
#include "OggEncoder.h"
#include "platform/storage/Files.h"

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "Usage: make_sounds EXISTING_FOLDER\n";
        return 2;
    }
    for (const auto& clips : {sound::MusicClips(), sound::EffectClips()}) {
        for (const sound::Clip& clip : clips) {
            // Appending, unlike replace_extension, keeps a dot within the name: "a.b" becomes
            // "a.b.ogg".
            const auto file = (std::filesystem::path(argv[1]) / clip.Name) += ".ogg";
            try {
                // The clip is rendered and encoded in full before ReplaceFile is called, so a
                // failure in either leaves the existing file as it was. The first failure ends the
                // run, but files already written stay.
                platform::ReplaceFile(file, sound::EncodeOgg(clip.Render()));
                std::cout << file.string() << '\n';
            } catch (const std::exception& error) {
                std::cerr << clip.Name << ": " << error.what() << '\n';
                return 1;
            }
        }
    }
}
