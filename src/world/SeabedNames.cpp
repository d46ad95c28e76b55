// Which seabed thing lies at a world point, for the hover label.
#include "Seabed.hpp"

#include "Lang.hpp"
#include "World.hpp"

#include <cmath>

namespace {

// World units of slack added around every hit box.
constexpr float NAME_TOLERANCE = 2.0f;

// Every name is an English and German pair passed to Tr. The default branch catches every
// remaining type.
const char* CritterName(SeaCritter::Type type) {
    switch (type) {
    case SeaCritter::SEA_STAR:
        return Tr("Sea star", "Seestern");
    case SeaCritter::URCHIN:
        return Tr("Sea urchin", "Seeigel");
    case SeaCritter::ANEMONE:
        return Tr("Sea anemone", "Seeanemone");
    case SeaCritter::OCTOPUS:
        return Tr("Octopus", "Krake");
    case SeaCritter::CRAB:
        return Tr("Crab", "Krabbe");
    default:
        return Tr("Mussels", "Miesmuscheln");
    }
}

const char* CoralName(SeaCoral::Type type) {
    switch (type) {
    case SeaCoral::LOPHELIA:
        return Tr("Lophelia coral", "Lophelia-Koralle");
    case SeaCoral::GORGONIAN:
        return Tr("Gorgonian", "Gorgonie");
    case SeaCoral::SOFT_CORAL:
        return Tr("Dead man's fingers", "Tote Mannshand");
    case SeaCoral::SPONGE:
        return Tr("Sponge", "Schwamm");
    default:
        return Tr("Sea pen", "Seefeder");
    }
}

const char* PlantName(SeaPlant::Type type) {
    switch (type) {
    case SeaPlant::SEAGRASS:
        return Tr("Seagrass", "Seegras");
    case SeaPlant::RED_ALGAE:
        return Tr("Red algae", "Rotalge");
    default:
        return Tr("Sea lettuce", "Meersalat");
    }
}

const char* SubstrateName(int substrate) {
    switch (substrate) {
    case SUBSTRATE_GRAVEL:
        return Tr("Gravel", "Kies");
    case SUBSTRATE_ROCK:
        return Tr("Rock", "Fels");
    case SUBSTRATE_RUBBLE:
        return Tr("Coral rubble", "Korallenschutt");
    case SUBSTRATE_MUD:
        return Tr("Mud", "Schlick");
    default:
        return Tr("Sand", "Sand");
    }
}

const char* FormationName(SeaFormation::Type type) {
    switch (type) {
    case SeaFormation::PINNACLE:
        return Tr("Rock pinnacle", "Felsnadel");
    case SeaFormation::ARCH:
        return Tr("Rock arch", "Felsbogen");
    case SeaFormation::CORAL_MOUND:
        return Tr("Coral mound", "Korallenhügel");
    default:
        return Tr("Rock ridge", "Felsrücken");
    }
}

// A thing standing on `foot` and `height` tall, `halfWidth` either side of x.
bool InBox(float wx, float wy, float x, float halfWidth, float foot, float height) {
    return std::fabs(wx - x) <= halfWidth && wy >= foot - height - NAME_TOLERANCE &&
           wy <= foot + NAME_TOLERANCE;
}

} // namespace

namespace Seabed {

// Returns null above the sea surface or over dry ground. Otherwise the first hit wins, in this
// order: crabs, other critters, corals, plants, kelp, boulders, then the substrate if the point is
// at or below the ground, and finally a formation above it.
const char* NameAt(const World& world, float wx, float wy, float time) {
    float ground = world.groundY(wx);
    if (wy <= 0.0f || ground <= 0.0f) {
        return nullptr;
    }
    const std::vector<SeaCritter>& critters = world.mCritters;
    int count = static_cast<int>(critters.size());

    for (int i = 0; i < count; ++i) {
        const SeaCritter& c = critters[static_cast<size_t>(i)];
        if (c.mType != SeaCritter::CRAB || world.isGone(i)) {
            continue;
        }
        float x = 0.0f;
        float step = 0.0f;
        // Crabs walk, so their x comes from the pose at `time`, and the box stands on the ground
        // at that x.
        CrabPose(c, time, x, step);
        if (InBox(wx, wy, x, NAME_TOLERANCE + 1.7f * c.mSize, world.groundY(x), 1.4f * c.mSize)) {
            return CritterName(SeaCritter::CRAB);
        }
    }

    for (int i = 0; i < count; ++i) {
        const SeaCritter& c = critters[static_cast<size_t>(i)];
        if (c.mType == SeaCritter::CRAB || world.isGone(i)) {
            continue;
        }
        float x = c.mX;
        float lift = c.mLift;
        // Octopus position and lift come from its pose; other critters use their stored values.
        if (c.mType == SeaCritter::OCTOPUS) {
            float travel = 0.0f;
            OctopusPose(c, time, x, lift, travel);
        }
        // Cheap reject before the depth query.
        if (std::fabs(wx - x) > NAME_TOLERANCE + c.mSize) {
            continue;
        }
        float foot = world.groundY(x) - lift;
        if (InBox(wx, wy, x, NAME_TOLERANCE + c.mSize, foot, 1.6f * c.mSize)) {
            return CritterName(c.mType);
        }
    }

    for (const SeaCoral& coral : world.mCorals) {
        if (std::fabs(wx - coral.mX) > NAME_TOLERANCE + 0.5f * coral.mHeight) {
            continue;
        }
        float foot = world.groundY(coral.mX) - coral.mLift;
        if (InBox(wx, wy, coral.mX, NAME_TOLERANCE + 0.5f * coral.mHeight, foot, coral.mHeight)) {
            return CoralName(coral.mType);
        }
    }

    for (const SeaPlant& p : world.mPlants) {
        if (std::fabs(wx - p.mX) > NAME_TOLERANCE + 0.35f * p.mHeight) {
            continue;
        }
        float foot = world.groundY(p.mX) - p.mLift;
        if (InBox(wx, wy, p.mX, NAME_TOLERANCE + 0.35f * p.mHeight, foot, p.mHeight)) {
            return PlantName(p.mType);
        }
    }

    for (const SeaKelp& k : world.mKelp) {
        // Kelp uses a fixed 6-unit margin plus a fifth of its height, wider than the other
        // margins.
        if (std::fabs(wx - k.mX) > 6.0f + 0.2f * k.mHeight) {
            continue;
        }
        if (InBox(wx, wy, k.mX, 6.0f + 0.2f * k.mHeight, world.groundY(k.mX), k.mHeight)) {
            return k.mType == SeaKelp::LAMINARIA ? Tr("Oarweed", "Palmentang")
                                                 : Tr("Sugar kelp", "Zuckertang");
        }
    }

    for (const SeaRock& r : world.mRocks) {
        if (std::fabs(wx - r.mX) > r.mRadius) {
            continue;
        }
        float foot = world.groundY(r.mX);
        // Boulder boxes have no tolerance and reach 0.3 radius below the ground line.
        if (wy >= foot - r.mRadius && wy <= foot + 0.3f * r.mRadius) {
            return Tr("Boulder", "Findling");
        }
    }

    if (wy >= ground) {
        float w[SUBSTRATE_COUNT];
        world.substrateAt(wx, w);
        int best = 0;
        // Picks the largest weight; ties keep the lower index.
        for (int s = 1; s < SUBSTRATE_COUNT; ++s) {
            if (w[s] > w[best]) {
                best = s;
            }
        }
        return SubstrateName(best);
    }

    for (const SeaFormation& f : world.mFormations) {
        // A formation matches between its ends and at or below its top line.
        if (wx >= f.mX0 && wx <= f.mX1 && wy >= ground - f.topAt(wx)) {
            return FormationName(f.mType);
        }
    }
    return nullptr;
}

} // namespace Seabed
