#pragma once

#include <allegro.h>

// Clips a bitmap to a viewport for as long as it lives, then gives the
// bitmap back the clipping it had.
class ViewportClip {
public:
    ViewportClip(BITMAP* dest, int viewX, int viewY, int viewW, int viewH) : dest_(dest) {
        get_clip_rect(dest, &left_, &top_, &right_, &bottom_);
        clipping_ = get_clip_state(dest);
        set_clip_rect(dest, viewX, viewY, viewX + viewW - 1, viewY + viewH - 1);
    }
    ~ViewportClip() {
        set_clip_rect(dest_, left_, top_, right_, bottom_);
        set_clip_state(dest_, clipping_);
    }
    ViewportClip(const ViewportClip&) = delete;
    ViewportClip& operator=(const ViewportClip&) = delete;

private:
    BITMAP* dest_;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0, clipping_ = 0;
};
