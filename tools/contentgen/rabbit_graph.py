"""The rabbit's state machine for Animation/Rabbit.json: one state per animation, entered from
any state by the trigger of the same name; the actions and the stand pose return to the idle loop
when their clip ends."""

NAMES = ["Idle", "Run", "stand", "ch1", "ch2", "ch3", "ch4", "sick"]
RETURN_TO_IDLE = ["ch1", "ch2", "ch3", "ch4"]


def graph():
    return {
        "entry": "Idle",
        "states": {name: name for name in NAMES},
        "transitions": [{"from": "any", "to": name, "trigger": name} for name in NAMES]
        + [{"from": name, "to": "Idle", "atEnd": True} for name in RETURN_TO_IDLE],
    }


if __name__ == "__main__":
    # Adds the graph to an existing Rabbit.json without redrawing the frames.
    import json
    import sys

    from writers import write_json

    path = sys.argv[1]
    with open(path, encoding="utf-8") as f:
        animation = json.load(f)
    animation.update(graph())
    write_json(path, animation)
