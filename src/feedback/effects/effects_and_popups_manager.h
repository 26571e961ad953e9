#pragma once

#include "core/goods/resource.h"
#include "core/singleton.h"
#include "feedback/effects/bars/progress_bar.h"
#include "feedback/effects/noise_radius.h"
#include "feedback/effects/popups/text_popup.h"

#include <map>
#include <set>

namespace corvane {

class JobProgressSlider;
struct ResourceStruct;

struct TextPopupOptions {
    Colour colour;
    bool allCaps = false;
    /// Runs when the popup has faded, but not if it goes early with its parent.
    Action executeOnFinish;
    /// The popup travels and dies with it.
    Node* parentObject = nullptr;
};

/// Puts short-lived things into the world: popups, progress bars, noise rings and fire. They remove themselves.
/// Positions are in the world, and an amount or a duration of 0 draws nothing.
class EffectsAndPopupsManager : public Singleton<EffectsAndPopupsManager> {
public:
    enum class NoiseType { GENERIC, KNIFE_FIGHTER, SNIPER, GUARD };

    /// One entry of the list of noises. A type may have several, or none.
    struct Noise {
        void Properties(Archive& archive);

        NoiseStyle rings;
        NoiseType noiseType = NoiseType::GENERIC;
    };

    explicit EffectsAndPopupsManager(const Rect& gameView);

    /// The bar stays inside the game view, stacks on others in its place, and fades early if the job is killed.
    /// `initialTimeThroughSlider` is the milliseconds that have passed already.
    void DrawJobProgressBar(Vec2 pos, int milliseconds, int divisions, JobKilledCheck linkedJobKilled = {},
                            int initialTimeThroughSlider = 0);
    void DrawBuildProgressBar(Vec2 pos, int milliseconds, int divisions, int initialTimeThroughSlider = 0);
    /// Frees the bar's place for the next one.
    void RemoveSlider(const JobProgressSlider& slider);

    void DrawValuePopup(Vec2 pos, int amount);
    void DrawCriticalValuePopup(Vec2 pos, int amount);
    void DrawResourcePopup(Vec2 pos, int amount, Resource resourceType, bool useRandomXPos = false);
    void DrawResourcePopups(Vec2 pos, const ResourceStruct& resourceAmounts);
    /// The marker becomes the zombie's child, `headHeight` world units above its feet.
    void DrawZombieAlertPopup(Node& zombie, float headHeight);
    /// Null for an empty text. Keep it in a Ref.
    TextPopup* DrawTextPopup(Vec2 pos, const std::string& text, TextPopupOptions options = {});

    /// The rings reach from a half to one and a half times `avgRadius`.
    void DrawNoiseEffect(Vec2 pos, float avgRadius, NoiseType type, bool alertZombies = true);
    /// A building's fire, taken up at the point from which it has so many seconds left to burn.
    /// It goes by itself, so keep it in a Ref.
    Node& CreateFireEffect(Vec2 pos, float destroyAfterSeconds);

    /// Raised a few times in the life of a noise that alerts, with its centre and how far its first ring has come.
    Event<Vec2, float> noiseReached;

private:
    template <class Effect, class... Args>
    Effect& Place(Vec2 pos, Args&&... args);

    /// Orders places by x and then y.
    struct Before {
        bool operator()(Vec2 a, Vec2 b) const { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
    };
    /// The job bars asked for at one place, each level a step higher than the one below.
    struct JobBarStack {
        std::vector<float> heights;
        std::vector<bool> isTaken;
        /// The levels below the top that have been given back.
        std::set<std::size_t> freed;
    };
    struct JobBarPlace {
        Vec2 asked;
        std::size_t level;
    };

    /// Where the centre of a job bar may be.
    Rect progressBarArea;
    // A crowd at one place must not cost a walk up its whole stack for every bar.
    std::map<Vec2, JobBarStack, Before> jobBarStacks;
    std::multimap<Vec2, JobBarPlace, Before> jobBarsInUse;
};

} // namespace corvane
