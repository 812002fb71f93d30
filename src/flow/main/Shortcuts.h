#pragma once

class Main;

/// The two buttons that offer to cut a wait short, for an ad or for gems.
namespace Shortcuts {

/// Uses the speed-up skill, or offers to end its rest.
void OnSkillPressed(Main& main);
/// Ends a finished errand, or offers to shorten a running one.
void OnErrandPressed(Main& main);

}  // namespace Shortcuts
