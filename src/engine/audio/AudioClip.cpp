/*
 * Makes a clip from a file's path and its length; a file the reader refuses fails here, before
 * anything plays.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundReader.h"

namespace Velk {

Result<std::shared_ptr<AudioClip>> AudioClip::Load(const ResourceFile& file)
{
    const Result<SoundReader> reader = SoundReader::Open(file.File);
    if (!reader)
        return reader.Error();
    return std::make_shared<AudioClip>(AudioClip{file.File, reader->Seconds()});
}

} // namespace Velk
