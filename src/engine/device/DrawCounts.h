#pragma once

namespace Velk {

// Added to by whatever draws, and cleared by whoever measures.
struct DrawCounts {
    long DrawCalls = 0;
    long Triangles = 0;
    // Those of the world's cameras, screens aside.
    long WorldTriangles = 0;
    // Pages of the screens' pictures made ready, each of which takes the device long.
    long PagesOpened = 0;
};

} // namespace Velk
