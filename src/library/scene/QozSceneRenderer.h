// Draws a tree of scene objects into one GL context, through the camera and under the lights that the tree holds.
//
// Making, drawing, rendering to an image and the last release belong to whoever has the context. The other functions
// make no GL call, may come from any thread and never wait for a draw; what they set shows from the next draw on.
#pragma once

#include "library/scene/QozSceneObject.h"
#include "support/glcontext/QozGlContext.h"

/// Reference-counted.
using QozSceneRenderer = struct QozSceneRendererInternal *;

extern "C" {

/// The context must outlive the renderer; without one, nothing is drawn. Texts are drawn at `backingScaleFactor` pixels
/// per point.
QozSceneRenderer QozSceneRenderer_make(QozGlContext glContext, float backingScaleFactor);

void QozSceneRenderer_destroy(void *renderer);

/// Retains the tree, which must not change from now on.
void QozSceneRenderer_setRootSceneObject(QozSceneRenderer renderer, QozSceneObject rootSceneObject);

/// The tree that was last drawn, if there is one. It is not retained, so it lasts only until the next draw.
QozSceneObject QozSceneRenderer_getRootSceneObject(QozSceneRenderer renderer, bool *isValid);

/// Chooses the first camera whose name contains `cameraName`, and for a stereo camera the eye. Failing that, the first
/// camera with a name is used, or else the default camera.
void QozSceneRenderer_setCameraName(QozSceneRenderer renderer, QozText cameraName, QozBoolean useLeftCamera);

/// Tells the size of the drawing area, in pixels. Needed before the first draw.
void QozSceneRenderer_regenerateProjectionMatrix(QozSceneRenderer renderer, unsigned int width, unsigned int height);

/// Draws into the context's framebuffer and viewport, over what is there. Does nothing until there is a tree.
void QozSceneRenderer_draw(QozSceneRenderer renderer);

/// Draws into a new image of the drawing area's size, and keeps the depth buffer as another unless `depthImage` is
/// null; without it there is no depth test. Gives null on failure. Changes the context's viewport and clear colour.
void QozSceneRenderer_renderToImage(QozSceneRenderer renderer, QozImage *image, QozImageColorDepth colorDepth,
                                    int multisampling, QozImage *depthImage);
}
