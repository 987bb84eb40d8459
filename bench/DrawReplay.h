#pragma once
// A frame's draws as bare SDL calls: each sprite and glyph copied from its own picture made at
// the size it is drawn (nothing is scaled while drawing), fills and other shapes as geometry.
// It is filled once (from the game's list, see frame_bench.cpp), kept in a file and read back by
// another program, turned into textures of one renderer and replayed, again and again.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

class DrawReplay {
public:
    struct Call {
        int picture; // index into the pictures, -1 for an untextured shape
        SDL_BlendMode blend;
        SDL_Color color;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
        std::uint32_t firstIndex, indexCount; // geometry when indexCount > 0
    };

    DrawReplay() = default;
    DrawReplay(const DrawReplay&) = delete;
    DrawReplay& operator=(const DrawReplay&) = delete;
    ~DrawReplay();

    // Takes a picture (RGBA32, the game's pictures' format, or converted to it); its index.
    int AddPicture(SDL_Surface* pixels);
    void Add(const Call& call) { calls_.push_back(call); }
    std::vector<SDL_Vertex>& Vertices() { return vertices_; }
    std::vector<int>& Indices() { return indices_; }
    void SetBackground(SDL_Color c) { background_ = c; }

    // The file's form: a tag, then the background, the pictures' sizes and pixels, the vertices,
    // the indices and the calls. Load checks every size and index and says what is wrong.
    bool Save(const std::string& path) const;
    bool Load(const std::string& path, std::string& error);

    // Makes the textures on renderer (once), the pictures' pixels let go.
    bool Upload(SDL_Renderer* renderer);
    // Destroys the textures (before their renderer goes).
    void Unload();
    // Clears to the background and makes the calls (the textures must be uploaded).
    void Replay(SDL_Renderer* renderer) const;
    std::size_t Calls() const { return calls_.size(); }
    // The bytes of the pictures' pixels.
    std::size_t PictureBytes() const;

private:
    std::vector<SDL_Surface*> pictures_;
    std::vector<SDL_Texture*> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Call> calls_;
    SDL_Color background_{0, 0, 0, 255};
    std::size_t pictureBytes_ = 0;
};
