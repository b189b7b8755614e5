/*
 * Reads the field's JSON into a FieldLayout that starts out with the struct's defaults, so a
 * missing optional key or section leaves its default in place. Each nested object gets its own
 * reader, and Done is called on it after its last key has been read. Small helpers check values as
 * they are read and report a bad one under its key.
 */
#include "scene/FieldLayout.h"

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// The bay comes in by value carrying its defaults, so a partial entry keeps the rest: a bottom bay
// with just an offset still has angle 180 and distance 3. A handle distance of zero is accepted.
FieldLayout::Bay ReadBay(const ContentReader& r, FieldLayout::Bay bay) {
    bay.offset = r.Vector("offset", bay.offset);
    bay.handleAngle = r.Float("handleAngle", bay.handleAngle);
    bay.handleDistance = r.Float("handleDistance", bay.handleDistance);
    if (bay.handleDistance < 0) r.Fail("handleDistance", "must not be negative");
    r.Done();
    return bay;
}

double PositiveNumber(const ContentReader& r, const std::string& key, double def) {
    const double v = r.Number(key, def);
    // Written as a negated test so that NaN is rejected along with zero and negative numbers.
    if (!(v > 0)) r.Fail(key, "must be positive");
    return v;
}

float Positive(const ContentReader& r, const std::string& key, float def) { return float(PositiveNumber(r, key, def)); }

std::string Curve(const ContentReader& r, const std::string& key, const std::string& def) {
    std::string name = r.Text(key, def);
    if (name != "easeInOut" && name != "linear") r.Fail(key, "must be \"easeInOut\" or \"linear\"");
    return name;
}

// The reader works with three components, so the default is widened for the call and z is dropped
// from the result.
Vec2 Offset(const ContentReader& r, const std::string& key, Vec2 def) { return r.Vector(key, Vec3(def)).xy(); }
}  // namespace

FieldLayout FieldLayout::Read(const nlohmann::json& j, const std::string& file) {
    ContentReader r = ContentReader::Root(j, file);
    FieldLayout f;
    // Read first, and without a default, because the camera's position falls back on it.
    f.fieldCentre = r.Vector("fieldCentre");
    if (r.Has("homeStation")) {
        ContentReader home = r.Object("homeStation");
        if (home.Has("topBay")) f.topBay = ReadBay(home.Object("topBay"), f.topBay);
        if (home.Has("bottomBay")) f.bottomBay = ReadBay(home.Object("bottomBay"), f.bottomBay);
        home.Done();
    }
    if (r.Has("camera")) {
        ContentReader cam = r.Object("camera");
        f.cameraPosition = cam.Vector("position", f.fieldCentre);
        f.cameraSize = Positive(cam, "size", f.cameraSize);
        cam.Done();
    } else {
        // Same fallback as inside the section: with a centre of (5, 2) and no camera position, the
        // view starts at (5, 2).
        f.cameraPosition = f.fieldCentre;
    }
    if (r.Has("worldCanvas")) {
        ContentReader wc = r.Object("worldCanvas");
        f.worldCanvasScale = Positive(wc, "scale", f.worldCanvasScale);
        f.scanPanelOffset = Offset(wc, "scanPanelOffset", f.scanPanelOffset);
        f.outpostMarkerOffset = Offset(wc, "outpostMarkerOffset", f.outpostMarkerOffset);
        f.tapButtonSize = Positive(wc, "tapButtonSize", f.tapButtonSize);
        wc.Done();
    }
    if (r.Has("station")) {
        ContentReader st = r.Object("station");
        f.stationScale = Positive(st, "scale", f.stationScale);
        f.stationHitMaxScale = Positive(st, "hitMaxScale", f.stationHitMaxScale);
        f.stationLaserWidth = Positive(st, "laserWidth", f.stationLaserWidth);
        st.Done();
    }
    if (r.Has("outpost")) {
        ContentReader op = r.Object("outpost");
        f.dockRadius = Positive(op, "dockRadius", f.dockRadius);
        f.bayHandleDistance = Positive(op, "bayHandleDistance", f.bayHandleDistance);
        op.Done();
    }
    if (r.Has("miningShips")) {
        ContentReader ms = r.Object("miningShips");
        f.shipSpeedCurve = Curve(ms, "speedCurve", f.shipSpeedCurve);
        f.shipRotationCurve = Curve(ms, "rotationCurve", f.shipRotationCurve);
        ms.Done();
    }
    r.Done();
    return f;
}

FieldLayout FieldLayout::LoadFile(const std::string& path) { return Read(ContentReader::LoadFile(path), path); }

}  // namespace drift
