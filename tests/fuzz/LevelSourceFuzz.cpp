// The compact level source format: read, and when it reads, expanded into a
// level template, as the level tools do. A LevelSourceError is the reader's
// refusal; anything else is a finding.

#include "FuzzInput.h"
#include "tools/levelgen/LevelSourceReader.h"
#include "tools/levelgen/LevelTemplateBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const levelgen::LevelSource level =
        levelgen::LevelSourceReader::Read(fuzz::Text(data, size), "Fuzz", "Fuzz.level");
    levelgen::LevelTemplateBuilder::Build(level);
  } catch (const levelgen::LevelSourceError&) {
  }
  return 0;
}
