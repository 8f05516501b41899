#pragma once

// The size of the loaded tile map, as the camera and the collision probes need it.
struct MapSize {
    int widthInBlocks = 0;
    int heightInBlocks = 0;
    int blockWidth = 0;
    int blockHeight = 0;

    int pixelWidth() const { return widthInBlocks * blockWidth; }
    int pixelHeight() const { return heightInBlocks * blockHeight; }
};

// Which map pixel shows at the viewport's top-left corner, and where on the
// screen the viewport lies. The leader's sprite position is a screen position;
// everything else on the map has a map position.
struct Camera {
    int camX = 0, camY = 0;
    int viewX = 0, viewY = 0;
    int viewW = 0, viewH = 0;

    // A map smaller than the screen is centred on it.
    void fitViewport(const MapSize& map, int screenW, int screenH);
    // Puts the leader (sprite position x, y) on a tile and centres the camera on
    // it as far as the map's edges allow.
    void placeLeader(const MapSize& map, int col, int row, int screenW, int screenH, int& x, int& y);
    // One walking step: moves the camera, or the leader's sprite when the leader
    // is near an edge of the map.
    void scroll(const MapSize& map, int dx, int dy, int screenW, int screenH, int& x, int& y);

    int screenToMapX(int x) const { return x - viewX + camX; }
    int screenToMapY(int y) const { return y - viewY + camY; }
    int mapToScreenX(int x) const { return x - camX + viewX; }
    int mapToScreenY(int y) const { return y - camY + viewY; }
};
