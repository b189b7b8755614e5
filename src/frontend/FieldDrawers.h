#pragma once
// Drawers of the field's working parts: the mining station (body and impact spark; its heat ring is
// an interface image), every laser beam, the mining ships, the outposts (hub, docking pads, fitted
// augments, cargo ship) and the scanner drone with its beam.
#include "field/GameManager.h"
#include "field/LaserLine.h"
#include "field/MiningShip.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "field/ScannerSweep.h"
#include "frontend/ComponentDrawer.h"

namespace drift {

// The home ship between the field's two station bays (where the cargo routes end).
class HomeShipDrawer : public TypedDrawer<GameManager> {
public:
    int DrawOrder() const override { return 1; }

protected:
    void DrawTyped(const GameManager& game, DrawContext& ctx) const override;
};

class MiningStationDrawer : public TypedDrawer<MiningStation> {
public:
    static constexpr float kRadius = 0.42f;  // world units at the station's scale 1
    int DrawOrder() const override { return 2; }

protected:
    void DrawTyped(const MiningStation& station, DrawContext& ctx) const override;
};

class LaserLineDrawer : public TypedDrawer<LaserLine> {
public:
    int DrawOrder() const override { return 3; }

protected:
    void DrawTyped(const LaserLine& laser, DrawContext& ctx) const override;
};

class MiningShipDrawer : public TypedDrawer<MiningShip> {
public:
    static constexpr float kLength = 2.6f;  // in the ship's own units (its object is scaled down)
    int DrawOrder() const override { return 2; }

protected:
    void DrawTyped(const MiningShip& ship, DrawContext& ctx) const override;
};

class OutpostDrawer : public TypedDrawer<Outpost> {
public:
    static constexpr float kHubRadius = 0.34f;
    static constexpr float kCargoLength = 0.5f;
    int DrawOrder() const override { return 1; }

protected:
    void DrawTyped(const Outpost& outpost, DrawContext& ctx) const override;
};

class ScannerSweepDrawer : public TypedDrawer<ScannerSweep> {
public:
    static constexpr float kDroneRadius = 0.16f;  // at drone scale 1 (it scans at scale 2)
    int DrawOrder() const override { return 6; }

protected:
    void DrawTyped(const ScannerSweep& scanner, DrawContext& ctx) const override;
};

}  // namespace drift
