#pragma once
// Triangles ready for SDL_RenderGeometry: screen-space vertices and indices into them.
#include <SDL.h>

#include <vector>

namespace pr {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    bool empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int Add(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0}) {
        vertices.push_back({p, c, uv});
        return int(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

}  // namespace pr
