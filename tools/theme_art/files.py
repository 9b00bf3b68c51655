"""Writing generated content so that running a generator twice changes nothing on disk."""


def write_if_changed(path, text):
    """Writes text to path unless the file already holds exactly that; True when it wrote."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True
