// The drawing floor: a backdrop, 2,000 blended quads and a light map, in plain SDL calls and through the engine. The
// least frame is the same without the quads: what any picture of the whole window costs, at each size that is measured.

#include "engine/graphics/atlas/sprite_library.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "work_clock.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace corvane::engine;

constexpr Vec2 SIZE = Screen::DEFAULT_SIZE;
constexpr int QUAD_COUNT = 2000;
constexpr float QUAD_SIZE = 27;
// DrawPlainly clears its light map to the same colour, byte by byte, so a change here is needed
// there too.
constexpr Colour NIGHT = Colour::Hex(0x505CC4);
constexpr const char* BACKDROP = "title/sky";
/// As wide as it is high, so that both ways fill the same pixels.
constexpr const char* QUAD = "ui/loading_emblem";

std::vector<Vec2> QuadCentres(int count = QUAD_COUNT)
{
    Random random;
    std::vector<Vec2> centres(count);
    // Drawn in from the edges by half a quad, 13.5, so that whole quads fit in the window.
    std::ranges::generate(centres, [&] { return random.PointIn(Rect{{}, SIZE}.Grown(-QUAD_SIZE / 2)); });
    return centres;
}

// Uploads the stored picture that suits `pixelsAcross`, chosen by pixels per unit. The texture is
// freed with its renderer, so DrawPlainly does not destroy it itself.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const char* name, float pixelsAcross, SDL_BlendMode blend)
{
    const Sprite sprite = Sprite::Named(name);
    const SpritePicture& picture =
        SpriteLibrary::Pick(sprite.Entry().pictures, pixelsAcross / sprite.ViewBox().Width());
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    SDL_UpdateTexture(texture, nullptr, SpriteLibrary::ReadPixels(sprite.Entry(), picture).data(), picture.width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

std::vector<SDL_Vertex> QuadVertices(int count)
{
    std::vector<SDL_Vertex> vertices;
    for (const Vec2 centre : QuadCentres(count))
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // Six corners make two triangles, as SDL_RenderGeometry gets no index list; 2,000
            // quads are 12,000 vertices. Around a centre at 100, corner 0 lies at 86.5 and corner
            // 1 at 113.5, and the corner itself serves as the texture coordinate.
            const Vec2 at = centre + (corner - 0.5f) * QUAD_SIZE;
            vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
        }
    return vertices;
}

void DrawPlainly(benchmark::State& state, glm::ivec2 size, int quadCount)
{
    // Both hints must precede what reads them: the driver is chosen in SDL_Init and the filter
    // when a texture is made. The override beats a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        return state.SkipWithError(SDL_GetError());
    SDL_Texture* backdrop = MakeTexture(renderer, BACKDROP, static_cast<float>(size.y), SDL_BLENDMODE_NONE);
    SDL_Texture* quad = MakeTexture(renderer, QUAD, QUAD_SIZE, SDL_BLENDMODE_BLEND);
    // A quarter of the window each way, 135 by 240 for 540 by 960, later stretched over it and
    // multiplied into what is there.
    SDL_Texture* light =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x / 4, size.y / 4);
    SDL_SetTextureBlendMode(light, SDL_BLENDMODE_MOD);
    const std::vector<SDL_Vertex> vertices = QuadVertices(quadCount);

    const double workBefore = corvane::bench::WorkSeconds();
    for (auto _ : state) {
        SDL_SetRenderTarget(renderer, light);
        SDL_SetRenderDrawColor(renderer, 0x50, 0x5C, 0xC4, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, nullptr);
        // The backdrop covers the whole window, so that needs no clearing.
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        if (!vertices.empty())
            SDL_RenderGeometry(renderer, quad, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        // Last, so that the night darkens the quads as well as the backdrop.
        SDL_RenderCopy(renderer, light, nullptr, nullptr);
        Pixel pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        // Reading one pixel back makes the loop wait until the frame is really drawn; without it
        // the time would be little more than that of queueing the commands.
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
        SDL_RenderPresent(renderer);
    }
    state.counters["work_ms"] =
        (corvane::bench::WorkSeconds() - workBefore) * 1000 / static_cast<double>(state.iterations());
    SDL_DestroyRenderer(renderer);
    SDL_Quit();
}
void DrawFloor(benchmark::State& state)
{
    DrawPlainly(state, SIZE, QUAD_COUNT);
}
BENCHMARK(DrawFloor)->UseRealTime()->MinWarmUpTime(0.2)->MinTime(1);

void LeastFrame(benchmark::State& state, glm::ivec2 size)
{
    DrawPlainly(state, size, 0);
}
BENCHMARK_CAPTURE(LeastFrame, 540x960, glm::ivec2(540, 960))->UseRealTime()->MinWarmUpTime(0.2)->MinTime(1);
BENCHMARK_CAPTURE(LeastFrame, 1080x1920, glm::ivec2(1080, 1920))->UseRealTime()->MinWarmUpTime(0.2)->MinTime(1);

void Stretch(SpriteRenderer& picture, const Rect& over)
{
    const Rect own = picture.GetSprite().WorldBounds();
    // A sprite from 0 to 10, laid over a span of 20 around 100, gets scale 2 and position 100 - 5
    // * 2 = 90. Its own size is a divisor and must not be zero.
    picture.scale = over.Size() / own.Size();
    picture.position = over.Centre() - own.Centre() * picture.scale;
}

void DrawFloorThroughEngine(benchmark::State& state)
{
    Application application({.headless = true});
    Node& scene = application.GetStage().Scene();
    auto& camera = scene.Add<Camera>();
    camera.ambient = NIGHT;
    Stretch(scene.Add<SpriteRenderer>(Sprite::Named(BACKDROP)), camera.View());
    // Window pixels become world units: with a view 10 units high, 27 of 960 pixels are about
    // 0.28.
    for (const Vec2 centre : QuadCentres())
        Stretch(scene.Add<SpriteRenderer>(Sprite::Named(QUAD), 1),
                Rect::Around(camera.ScreenToWorld(centre), Vec2(QUAD_SIZE * camera.View().Height() / SIZE.y)));
    // One frame goes by untimed, so what is set up on first use is not measured.
    application.Draw();
    for (auto _ : state)
        application.Draw();
}
BENCHMARK(DrawFloorThroughEngine)->UseRealTime()->MinTime(1);

} // namespace
