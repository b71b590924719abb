#pragma once
// The generators of the game's own clips (host/audio/synth.h): each fills a
// clip whose length and rate are already set. Deterministic: the same clip
// always gets the same samples.
#include "host/audio/clip.h"

namespace host::synth {

// Screens.
void click(AudioClip& c);      // a short tick
void complete(AudioClip& c);   // a rising three-note chime
void gameOver(AudioClip& c);   // a falling three-note tune
void menuMusic(AudioClip& c);  // a slow four-chord loop
void levelMusic(AudioClip& c); // a quieter, sparser loop under the machines

// Machines.
void engine(AudioClip& c);     // a diesel's low hum (loop; pitched by the throttle)
void startUp(AudioClip& c);    // a starter's whirr catching into the hum
void shutDown(AudioClip& c);   // the hum running down
void hydraulic(AudioClip& c);  // a pump's whine while a joint moves (loop)
void clank(AudioClip& c);      // track links over the sprockets (loop)
void beep(AudioClip& c);       // the reversing alarm (loop)
void churn(AudioClip& c);      // a turning mixer drum (loop)
void trolley(AudioClip& c);    // a crane's trolley and hoist motor (loop)

// Work.
void dig(AudioClip& c);        // a bucket into sand
void pour(AudioClip& c);       // sand or concrete poured out
void splash(AudioClip& c);     // water scooped or poured
void crack(AudioClip& c);      // a chunk breaking off a wall
void thud(AudioClip& c);       // a log or a stone set down
void lift(AudioClip& c);       // a pallet lifted on the forks
void tailgate(AudioClip& c);   // a tailgate swinging open

}  // namespace host::synth
