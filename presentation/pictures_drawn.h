#pragma once

namespace engine {
class Runtime;
}

namespace presentation {

// Whether anything in this runtime ever shows a picture: a renderer whose device draws pixels
// (not the level checker's or a benchmark's null device, nor a runtime without a renderer).
// Looks that only change what is drawn (shadows, flip-books) are not built where it answers no.
bool PicturesDrawn(const engine::Runtime& runtime);

}  // namespace presentation
